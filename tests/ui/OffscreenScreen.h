#pragma once
// Window tests that need a screen of a given size: the offscreen platform reads its screens
// from a file named in the platform's name. KARVEL_QTEST_MAIN_ON_SCREEN stands for QTEST_MAIN.

#include <QApplication>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace karvel::testing {

// One screen of width x height at the desktop's origin, before QApplication is made; the file
// it gives may go once the application stands.
inline std::filesystem::path UseOffscreenScreen(int width, int height) {
  const auto path =
      std::filesystem::temp_directory_path() / ("karvel-screen-" + std::to_string(::getpid()) + ".json");
  std::ofstream(path) << R"({"screens": [{"name": "Test", "x": 0, "y": 0, "width": )" << width
                      << R"(, "height": )" << height
                      << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path.string()).c_str(), 1);
  return path;
}

} // namespace karvel::testing

#define KARVEL_QTEST_MAIN_ON_SCREEN(TestObject, width, height)                                               \
  int main(int argc, char** argv) {                                                                          \
    const auto screenFile = karvel::testing::UseOffscreenScreen(width, height);                              \
    QApplication app(argc, argv);                                                                            \
    std::filesystem::remove(screenFile);                                                                     \
    app.setAttribute(Qt::AA_Use96Dpi, true);                                                                 \
    TestObject test;                                                                                         \
    return QTest::qExec(&test, argc, argv);                                                                  \
  }
