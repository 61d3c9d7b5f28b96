#include "ui/MainWindowMenus.h"

#include "ui/MainWindowActions.h"

#include <QMenu>
#include <QMenuBar>

namespace karvel::ui {

QMenu* BuildMainMenus(QMenuBar& bar, const MainWindowActions& actions, const GlyphToolActions& glyph,
                      const QList<QAction*>& navigation) {
  QMenu* file = bar.addMenu("File");
  file->addActions({actions.New, actions.Open, actions.Merge, actions.Save, actions.SaveVkp,
                    actions.SaveBlock, actions.CompareImage});
  file->addSeparator();
  file->addActions({actions.ExportSetBdf, actions.ExportFontBdf, actions.ExportSetPng, actions.ImportPng,
                    actions.ImportFontFile});
  file->addSeparator();
  QMenu* plugins = file->addMenu("Plugins");
  plugins->addAction(actions.PluginsLoad);
  file->addSeparator();
  file->addAction(actions.Exit);

  QMenu* edit = bar.addMenu("Edit");
  if (glyph.Undo != nullptr && glyph.Redo != nullptr) {
    edit->addActions({glyph.Undo, glyph.Redo});
    edit->addSeparator();
  }
  edit->addActions({glyph.Copy, glyph.Paste, glyph.Clear});
  if (glyph.Transform != nullptr) {
    edit->addMenu(glyph.Transform);
  }
  edit->addSeparator();
  edit->addActions({glyph.Read, glyph.Write});
  edit->addSeparator();
  edit->addAction(actions.TextPreview);

  bar.addMenu("Navigation")->addActions(navigation);

  QMenu* block = bar.addMenu("Block");
  block->addActions({actions.PasteBlock, actions.TrueCharMap});
  block->addSeparator();
  block->addAction(actions.ResetMarkers);

  bar.addMenu("Options")->addActions(
      {actions.AutoWrite, actions.Zoom, actions.SizePrefix, actions.AddrPrefix, actions.TestX});

  QMenu* help = bar.addMenu("Help");
  help->addActions({actions.History, actions.FileFormat, actions.Help});
  return help;
}

} // namespace karvel::ui
