#pragma once
// The menu tree of the main window, built from the commands of the window and its regions.

#include "ui/MainWindowToolBar.h"

#include <QList>

class QMenu;
class QMenuBar;

namespace karvel::ui {

class MainWindowActions;

// Fills the menu bar; navigation holds the six step commands in menu order, languages ends
// the Options menu. Returns the Help menu, which F2 opens.
QMenu* BuildMainMenus(QMenuBar& bar, const MainWindowActions& actions, const GlyphToolActions& glyph,
                      const QList<QAction*>& navigation, QMenu* languages);

} // namespace karvel::ui
