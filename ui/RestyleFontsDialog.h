#pragma once
// Restyle All Fonts: the font files of a family chosen one by one, the plan of which file and
// size feed each font of the image (each font can be left out or given one of the files), each
// set's counts, and the sample line drawn in every font as it is and as the import would leave
// it. Apply accepts the dialog; the caller writes Import() then as one step. Cancel changes
// nothing.

#include "files/FamilyImport.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;

namespace karvel::ui {

class EditorSession;
class UserDialogs;

class RestyleFontsDialog : public QDialog {
  Q_OBJECT
public:
  RestyleFontsDialog(EditorSession& session, UserDialogs& dialogs, QWidget* parent);

  // Queries
  // The import Apply writes; nothing while the plan imports no glyph or a file fails.
  const std::optional<files::FamilyImport>& Import() const { return import_; }

  // Changes
  // Asks for a font file and adds it to the family; a file that cannot be read is shown.
  void AddFile();

private:
  void ClearFiles();
  // The table's rows and their source choices, after the files changed.
  void RebuildTable();
  // The plan, the import, the table's texts and the preview, after any choice changed.
  void Refresh();
  void DrawPreview();

  const EditorSession& session_;
  UserDialogs& dialogs_;
  std::vector<files::FamilyTarget> targets_;
  std::vector<std::vector<std::uint8_t>> bytes_;
  std::vector<files::FamilyFile> files_;
  files::FamilyChoices choices_;
  std::vector<files::PlannedFont> plan_;
  std::optional<files::FamilyImport> import_;
  core::Image after_;

  QListWidget* fileList_;
  QTableWidget* table_;
  QLineEdit* sample_;
  QLabel* preview_;
  QLabel* status_;
  QDialogButtonBox* buttons_;
};

} // namespace karvel::ui
