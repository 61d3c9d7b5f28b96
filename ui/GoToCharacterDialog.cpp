/*
 * Turns typed text into a character code and asks the caller's go callback to move there;
 * GoToTypedCharacter returns the reason for a failure, or empty text on success. The dialog's Go
 * runs it on the field text, shows the result below the field and accepts only when that result is
 * empty, so a failure keeps the dialog open with its text.
 */
#include "ui/GoToCharacterDialog.h"

#include "core/NumberText.h"
#include "fonts/CharacterQuery.h"
#include "ui/WindowPlaces.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace karvel::ui {

QString GoToTypedCharacter(const QString& text, const std::function<bool(std::int32_t code)>& go) {
  // Text that parses to no code gets the hint about the accepted forms.
  const std::optional<std::int32_t> code = fonts::ParseCharacterQuery(text.toStdString());
  if (!code) {
    return GoToCharacterDialog::tr("Type a character, U+0416 or 0416.");
  }
  // Parsing worked but go refused, so the message names the code in hexadecimal after "U+".
  if (!go(*code)) {
    return GoToCharacterDialog::tr("The font has no glyph for U+%1.")
        .arg(QString::fromStdString(core::CodeHex(static_cast<std::uint32_t>(*code))));
  }
  return {};
}

GoToCharacterDialog::GoToCharacterDialog(GoTo go, QWidget* parent)
    : QDialog(parent), go_(std::move(go)), field_(new QLineEdit(this)), problem_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  setObjectName("goToCharacterDialog");
  RememberPlace(*this, "GoToCharacter");
  setWindowTitle(tr("Go to Character"));
  field_->setObjectName("characterEdit");
  field_->setPlaceholderText(tr("Ж, U+0416 or 0416"));
  problem_->setObjectName("characterProblem");
  buttons_->button(QDialogButtonBox::Ok)->setText(tr("Go"));
  auto* form = new QFormLayout;
  form->addRow(tr("Character"), field_);
  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(problem_);
  column->addWidget(buttons_);
  // Ok runs Go instead of accepting, so the dialog closes only when Go succeeds.
  connect(buttons_, &QDialogButtonBox::accepted, this, &GoToCharacterDialog::Go);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString GoToCharacterDialog::Problem() const {
  return problem_->text();
}

void GoToCharacterDialog::Go() {
  const QString problem = GoToTypedCharacter(field_->text(), go_);
  problem_->setText(problem);
  if (problem.isEmpty()) {
    accept();
  }
}

} // namespace karvel::ui
