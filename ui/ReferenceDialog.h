#pragma once
// "Show Reference...": picks the glyph drawn faintly under the canvas, by its character or
// code in any font and set of this image, or from a font file placed at the current format
// as the glyph import places it. What cannot be shown is said in the dialog, which stays open.

#include "fonts/ReferenceGlyph.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace karvel::ui {

class EditorSession;
class UserDialogs;

class ReferenceDialog : public QDialog {
  Q_OBJECT
public:
  ReferenceDialog(EditorSession& session, UserDialogs& dialogs, QWidget* parent);

  // Queries
  // The glyph chosen; set once the dialog is accepted.
  const std::optional<fonts::ReferenceGlyph>& Reference() const { return reference_; }
  QString Problem() const;

  // Changes
  // The glyph of the code field in the chosen font and set of this image.
  void TakeFromImage();
  // Asks for a font file and takes the code field's glyph from it.
  void TakeFromFontFile();

private:
  void FillSets();
  std::optional<std::int32_t> Code();

  EditorSession& session_;
  UserDialogs& dialogs_;
  QLineEdit* code_;
  QComboBox* font_;
  QComboBox* set_;
  QPushButton* fromFile_;
  QLabel* problem_;
  QDialogButtonBox* buttons_;
  std::optional<fonts::ReferenceGlyph> reference_;
};

} // namespace karvel::ui
