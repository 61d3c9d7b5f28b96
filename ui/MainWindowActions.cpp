/*
 * Creates every main-window action as a child of one MainWindowActions object, so they live and
 * die together; regions, menus, the tool bar and controllers only connect to these public
 * pointers. Items with a second text get it as a tool tip, the Options items are checkable, and
 * the five script buttons start hidden.
 */
#include "ui/MainWindowActions.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QStyle>

namespace karvel::ui {

namespace {

// A theme icon where the desktop has one, else the nearest of Qt's own.
QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback) {
  // fromTheme returns the style's standard icon when the current icon theme has no icon of that
  // name.
  return QIcon::fromTheme(QString::fromLatin1(name), QApplication::style()->standardIcon(fallback));
}

} // namespace

MainWindowActions::MainWindowActions(QObject* parent) : QObject(parent) {
  New = Make(tr("New"), tr("New"));
  New->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  New->setIcon(ThemeIcon("document-new", QStyle::SP_FileIcon));
  Open = Make(tr("Open"), tr("Open"));
  Open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  Open->setIcon(ThemeIcon("document-open", QStyle::SP_DialogOpenButton));
  Merge = Make(tr("Merge"), tr("Merge"));
  Merge->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  Merge->setIcon(ThemeIcon("insert-object", QStyle::SP_FileDialogDetailedView));
  Save = Make(tr("Save"), tr("Save"));
  Save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  Save->setIcon(ThemeIcon("document-save", QStyle::SP_DialogSaveButton));
  SaveVkp = Make(tr("Save vkp"), tr("Save vkp"));
  SaveVkp->setIcon(ThemeIcon("document-save-as", QStyle::SP_DriveFDIcon));
  ApplyVkp = Make(tr("Apply vkp Patch..."));
  RevertVkp = Make(tr("Revert vkp Patch..."));
  SaveBlock = Make(tr("Save block"), tr("Save block"));
  ExportSetBdf = Make(tr("Export set as BDF..."));
  ExportFontBdf = Make(tr("Export font as BDF..."));
  ExportSetPng = Make(tr("Export set as PNG sheet..."));
  ImportPng = Make(tr("Import glyphs from PNG sheet..."));
  ImportFontFile = Make(tr("Import glyphs from font file..."));
  RestyleAllFonts = Make(tr("Restyle All Fonts..."));
  CompareImage = Make(tr("Compare with Another Image..."));
  TextPreview = Make(tr("Text Preview"));
  ShowReference =
      Make(tr("Show Reference..."), tr("Show a glyph faintly under the canvas; click again to hide it"));
  ShowReference->setIcon(ThemeIcon("view-preview", QStyle::SP_FileDialogContentsView));
  GoToCharacter = Make(tr("Go to Character..."));
  GoToCharacter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  GlyphOverview = Make(tr("Glyph Overview"));
  GlyphOverview->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
  PluginsLoad = Make(tr("Load"));
  RecoverUnsavedWork = Make(tr("Recover Unsaved Work..."));
  Exit = Make(tr("Exit"));
  Exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));

  PasteBlock = Make(tr("Paste block"));
  TrueCharMap = Make(tr("True Char Map"));
  ResetMarkers = Make(tr("Reset markers"));

  AutoWrite = MakeCheck(tr("AutoWrite"));
  Zoom = MakeCheck(tr("Zoom x2"));
  SizePrefix = MakeCheck(tr("Size prefix"));
  AddrPrefix = MakeCheck(tr("Addr prefix"));
  TestMode = MakeCheck(tr("Test"));

  History = Make(tr("History"));
  FileFormat = Make(tr("File format"));
  Help = Make(tr("Help"));

  // The script buttons show short untranslated texts; only their tool tips are translated.
  Cyrillic = Make("Cy", tr("Cyrillic"));
  Greek = Make("Gr", tr("Greek"));
  Icons = Make("Ic", tr("Icons"));
  Numbers = Make("Nu", tr("Numbers "));
  English = Make("En", tr("English"));
  // Hidden here; MainWindow shows them on redraw when the analysis offers a script switch.
  for (QAction* script : {Cyrillic, Greek, Icons, Numbers, English}) {
    script->setVisible(false);
  }
}

// A tool tip is set only for a non-empty hint; otherwise Qt's default tool tip, taken from the
// action text, applies.
QAction* MainWindowActions::Make(const QString& text, const QString& hint) {
  auto* action = new QAction(text, this);
  if (!hint.isEmpty()) {
    action->setToolTip(hint);
  }
  return action;
}

// A checkable action flips its checked state on each trigger and passes the new state as the bool
// of triggered, which the Options handlers store.
QAction* MainWindowActions::MakeCheck(const QString& text) {
  QAction* action = Make(text);
  action->setCheckable(true);
  return action;
}

} // namespace karvel::ui
