#pragma once
// The actions of the main window that belong to no region: the File, Block, Options and
// Help menu items and the script buttons of the tool bar. Actions of later features stand
// here in their initial state and do nothing yet.

#include <QObject>

class QAction;

namespace karvel::ui {

class MainWindowActions : public QObject {
  Q_OBJECT
public:
  explicit MainWindowActions(QObject* parent);

  // File
  QAction* New;
  QAction* Open;
  QAction* Merge;
  QAction* Save;
  QAction* SaveVkp;
  QAction* ApplyVkp;
  QAction* RevertVkp;
  QAction* SaveBlock;
  QAction* ExportSetBdf;
  QAction* ExportFontBdf;
  QAction* ExportSetPng;
  QAction* ImportPng;
  QAction* ImportFontFile;
  QAction* RestyleAllFonts;
  QAction* CompareImage;
  QAction* PluginsLoad;
  QAction* RecoverUnsavedWork;
  QAction* Exit;
  // Edit (the glyph commands of the Edit menu belong to the canvas)
  QAction* TextPreview;
  QAction* ShowReference; // checked while a reference glyph is shown
  // Navigation (the step commands belong to the navigation)
  QAction* GoToCharacter;
  QAction* GlyphOverview;
  // Block
  QAction* PasteBlock;
  QAction* TrueCharMap;
  QAction* ResetMarkers;
  // Options (check items)
  QAction* AutoWrite;
  QAction* Zoom;
  QAction* SizePrefix;
  QAction* AddrPrefix;
  QAction* TestMode;
  // Help
  QAction* History;
  QAction* FileFormat;
  QAction* Help;
  // Script buttons of the tool bar, hidden until an image offers their fonts
  QAction* Cyrillic;
  QAction* Greek;
  QAction* Icons;
  QAction* Numbers;
  QAction* English;

private:
  QAction* Make(const QString& text, const QString& hint = {});
  QAction* MakeCheck(const QString& text);
};

} // namespace karvel::ui
