#pragma once
// Navigation > "Go to Character...": a field for a character, "U+0416" or "0416"; Go takes the
// editor to that glyph of the selected font. A text that names no character, or a character
// the font lacks, is said in the dialog, which stays open with the text kept.

#include <QDialog>

#include <cstdint>
#include <functional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace karvel::ui {

// Goes to the character that text names through go (false: the font has no glyph for it).
// Gives why it could not, or an empty text when it went.
QString GoToTypedCharacter(const QString& text, const std::function<bool(std::int32_t code)>& go);

class GoToCharacterDialog : public QDialog {
  Q_OBJECT
public:
  // go takes the editor to the code's glyph; false when the font has none.
  using GoTo = std::function<bool(std::int32_t code)>;

  GoToCharacterDialog(GoTo go, QWidget* parent);

  QLineEdit& Field() const { return *field_; }
  QString Problem() const;

  // Goes to the glyph of the field's text; closes the dialog when it did.
  void Go();

private:
  GoTo go_;
  QLineEdit* field_;
  QLabel* problem_;
  QDialogButtonBox* buttons_;
};

} // namespace karvel::ui
