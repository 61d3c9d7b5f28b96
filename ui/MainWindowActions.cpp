#include "ui/MainWindowActions.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QStyle>

namespace karvel::ui {

namespace {

// A theme icon where the desktop has one, else the nearest of Qt's own.
QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback) {
  return QIcon::fromTheme(QString::fromLatin1(name), QApplication::style()->standardIcon(fallback));
}

} // namespace

MainWindowActions::MainWindowActions(QObject* parent) : QObject(parent) {
  New = Make("New", "New");
  New->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  New->setIcon(ThemeIcon("document-new", QStyle::SP_FileIcon));
  Open = Make("Open", "Open");
  Open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  Open->setIcon(ThemeIcon("document-open", QStyle::SP_DialogOpenButton));
  Merge = Make("Merge", "Merge");
  Merge->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  Merge->setIcon(ThemeIcon("insert-object", QStyle::SP_FileDialogDetailedView));
  Save = Make("Save", "Save");
  Save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  Save->setIcon(ThemeIcon("document-save", QStyle::SP_DialogSaveButton));
  SaveVkp = Make("Save vkp", "Save vkp");
  SaveVkp->setIcon(ThemeIcon("document-save-as", QStyle::SP_DriveFDIcon));
  ApplyVkp = Make(tr("Apply vkp Patch..."));
  RevertVkp = Make(tr("Revert vkp Patch..."));
  SaveBlock = Make("Save block", "Save block");
  ExportSetBdf = Make("Export set as BDF...");
  ExportFontBdf = Make("Export font as BDF...");
  ExportSetPng = Make("Export set as PNG sheet...");
  ImportPng = Make("Import glyphs from PNG sheet...");
  ImportFontFile = Make("Import glyphs from font file...");
  CompareImage = Make("Compare with Another Image...");
  TextPreview = Make("Text Preview");
  ShowReference =
      Make(tr("Show Reference..."), tr("Show a glyph faintly under the canvas; click again to hide it"));
  ShowReference->setIcon(ThemeIcon("view-preview", QStyle::SP_FileDialogContentsView));
  GoToCharacter = Make(tr("Go to Character..."));
  GoToCharacter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  GlyphOverview = Make(tr("Glyph Overview"));
  GlyphOverview->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
  PluginsLoad = Make("Load");
  RecoverUnsavedWork = Make(tr("Recover Unsaved Work..."));
  Exit = Make("Exit");
  Exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));

  PasteBlock = Make("Paste block");
  TrueCharMap = Make("True Char Map");
  ResetMarkers = Make("Reset markers");

  AutoWrite = MakeCheck("AutoWrite");
  Zoom = MakeCheck("Zoom x2");
  SizePrefix = MakeCheck("Size prefix");
  AddrPrefix = MakeCheck("Addr prefix");
  TestX = MakeCheck("Test");

  History = Make("History");
  FileFormat = Make("File format");
  Help = Make("Help");

  Cyrillic = Make("Cy", "Cyrillic");
  Greek = Make("Gr", "Greek");
  Icons = Make("Ic", "Icons");
  Numbers = Make("Nu", "Numbers ");
  English = Make("En", "English");
  for (QAction* script : {Cyrillic, Greek, Icons, Numbers, English}) {
    script->setVisible(false);
  }
}

QAction* MainWindowActions::Make(const QString& text, const QString& hint) {
  auto* action = new QAction(text, this);
  if (!hint.isEmpty()) {
    action->setToolTip(hint);
  }
  return action;
}

QAction* MainWindowActions::MakeCheck(const QString& text) {
  QAction* action = Make(text);
  action->setCheckable(true);
  return action;
}

} // namespace karvel::ui
