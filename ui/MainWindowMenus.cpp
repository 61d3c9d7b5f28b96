/*
 * Fills the menu bar with File, Edit, Navigation, Block, Options and Help, in that order, from the
 * shared action objects, with separators between groups. It returns the Help menu so the caller
 * can open it by key.
 */
#include "ui/MainWindowMenus.h"

#include "ui/MainWindowActions.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace karvel::ui {

QMenu* BuildMainMenus(QMenuBar& bar, const MainWindowActions& actions, const GlyphToolActions& glyph,
                      const QList<QAction*>& navigation, QMenu* languages) {
  // A free function has no tr(), so the titles are translated under the fixed context
  // "MainWindowMenus".
  QMenu* file = bar.addMenu(QCoreApplication::translate("MainWindowMenus", "File"));
  file->addActions({actions.New, actions.Open, actions.Merge, actions.Save, actions.SaveVkp, actions.ApplyVkp,
                    actions.RevertVkp, actions.SaveBlock, actions.CompareImage});
  file->addSeparator();
  file->addActions({actions.ExportSetBdf, actions.ExportFontBdf, actions.ExportSetPng, actions.ImportPng,
                    actions.ImportFontFile, actions.RestyleAllFonts});
  file->addSeparator();
  QMenu* plugins = file->addMenu(QCoreApplication::translate("MainWindowMenus", "Plugins"));
  plugins->addAction(actions.PluginsLoad);
  file->addSeparator();
  file->addAction(actions.RecoverUnsavedWork);
  file->addSeparator();
  file->addAction(actions.Exit);

  QMenu* edit = bar.addMenu(QCoreApplication::translate("MainWindowMenus", "Edit"));
  // Undo and Redo appear only when both are present, and their separator only with them.
  if (glyph.Undo != nullptr && glyph.Redo != nullptr) {
    edit->addActions({glyph.Undo, glyph.Redo});
    edit->addSeparator();
  }
  edit->addActions({glyph.Copy, glyph.Paste, glyph.Clear});
  // The transform submenu is optional; without it Clear is followed directly by the separator.
  if (glyph.Transform != nullptr) {
    edit->addMenu(glyph.Transform);
  }
  edit->addSeparator();
  edit->addActions({glyph.Read, glyph.Write});
  edit->addSeparator();
  edit->addActions({actions.TextPreview, actions.ShowReference});

  QMenu* moves = bar.addMenu(QCoreApplication::translate("MainWindowMenus", "Navigation"));
  // The navigation step actions come in as a list and are added in the order given.
  moves->addActions(navigation);
  moves->addSeparator();
  moves->addActions({actions.GoToCharacter, actions.GlyphOverview});

  QMenu* block = bar.addMenu(QCoreApplication::translate("MainWindowMenus", "Block"));
  block->addActions({actions.PasteBlock, actions.TrueCharMap});
  block->addSeparator();
  block->addAction(actions.ResetMarkers);

  QMenu* options = bar.addMenu(QCoreApplication::translate("MainWindowMenus", "Options"));
  options->addActions(
      {actions.AutoWrite, actions.Zoom, actions.SizePrefix, actions.AddrPrefix, actions.TestMode});
  options->addSeparator();
  options->addMenu(languages);

  QMenu* help = bar.addMenu(QCoreApplication::translate("MainWindowMenus", "Help"));
  help->addActions({actions.History, actions.FileFormat, actions.Help});
  return help;
}

} // namespace karvel::ui
