# Precompiled headers for the targets that include Qt Widgets, GoogleTest or the command line's
# parser and JSON: most of the time of compiling a window, a test or a command goes into
# reading those headers again.
option(KARVEL_PCH "Precompile the Qt and GoogleTest headers" ON)

set(KARVEL_PCH_STD <cstdint> <filesystem> <functional> <memory> <optional> <string> <string_view> <vector>)
set(KARVEL_PCH_QT
    <QAction> <QApplication> <QComboBox> <QDialog> <QDialogButtonBox> <QGroupBox> <QHBoxLayout>
    <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QMouseEvent> <QObject> <QPainter> <QPlainTextEdit>
    <QPushButton> <QSpinBox> <QString> <QTableWidget> <QVBoxLayout> <QWidget>)

# Gives target the precompiled headers of kind (qt, qtest, gtest or cli); the first target of a
# kind compiles them, the others reuse that one.
function(karvel_precompile target kind)
  if(NOT KARVEL_PCH)
    return()
  endif()
  get_property(first GLOBAL PROPERTY karvel_pch_${kind})
  if(first)
    target_precompile_headers(${target} REUSE_FROM ${first})
    return()
  endif()
  set_property(GLOBAL PROPERTY karvel_pch_${kind} ${target})
  if(kind STREQUAL cli)
    target_precompile_headers(${target} PRIVATE ${KARVEL_PCH_STD} <CLI/CLI.hpp> <nlohmann/json.hpp>)
  elseif(kind STREQUAL gtest)
    target_precompile_headers(${target} PRIVATE ${KARVEL_PCH_STD} <gtest/gtest.h>)
  elseif(kind STREQUAL qtest)
    target_precompile_headers(${target} PRIVATE ${KARVEL_PCH_STD} ${KARVEL_PCH_QT} <QTest> <QSignalSpy>)
  else()
    target_precompile_headers(${target} PRIVATE ${KARVEL_PCH_STD} ${KARVEL_PCH_QT})
  endif()
endfunction()
