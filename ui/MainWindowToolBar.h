#pragma once
// The tool bar across the top of the client area: file commands, the glyph edit commands,
// read and write, the script buttons (hidden until fonts are found) and, at the right end,
// the project's web address.

#include <QToolBar>

class QMenu;

namespace karvel::ui {

class MainWindowActions;

// The glyph commands the tool bar shows, in their tool-bar order.
struct GlyphToolActions {
  QAction* Clear;
  QAction* Copy;
  QAction* Paste;
  QAction* Read;
  QAction* Write;
  // Edit menu only: Undo and Redo stand above the glyph commands, the transforms below them.
  QAction* Undo = nullptr;
  QAction* Redo = nullptr;
  QMenu* Transform = nullptr;
};

class MainWindowToolBar : public QToolBar {
  Q_OBJECT
public:
  static constexpr QRect kRect{0, 0, 750, 36};
  static constexpr QSize kButtonSize{25, 24};
  static constexpr const char* kWebAddress = "https://karvel.example.org";

  MainWindowToolBar(const MainWindowActions& actions, const GlyphToolActions& glyph, QWidget* parent);

private:
  void AddButtons(std::initializer_list<QAction*> group);
};

} // namespace karvel::ui
