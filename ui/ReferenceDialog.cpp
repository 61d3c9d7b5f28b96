/*
 * Turns a typed character or code into a reference glyph, either from a chosen font and set of the
 * loaded image or from a font file placed at the editor's character width and height. The font
 * combo lists the image's fonts by row, and changing it refills the set combo from that font. Both
 * combos carry row numbers as item data, which the lookups read back. Show and From Font File
 * first parse the code field; on success they store the glyph in reference_ and accept. Any
 * failure writes its reason into the problem label and leaves the dialog open.
 */
#include "ui/ReferenceDialog.h"

#include "core/NumberText.h"
#include "files/FontFileReference.h"
#include "files/ReadWholeFile.h"
#include "fonts/CharSetNames.h"
#include "fonts/CharacterQuery.h"
#include "ui/EditorSession.h"
#include "ui/FileDialogs.h"
#include "ui/MessageText.h"
#include "ui/UserDialogs.h"
#include "ui/WindowPlaces.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace karvel::ui {

ReferenceDialog::ReferenceDialog(EditorSession& session, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), session_(session), dialogs_(dialogs), code_(new QLineEdit(this)),
      font_(new QComboBox(this)), set_(new QComboBox(this)), fromFile_(new QPushButton(this)),
      problem_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  setObjectName("referenceDialog");
  RememberPlace(*this, "ReferenceGlyph");
  setWindowTitle(tr("Show Reference"));
  code_->setObjectName("referenceCodeEdit");
  code_->setPlaceholderText(tr("A, U+0041 or 0041"));
  font_->setObjectName("referenceFontChoice");
  set_->setObjectName("referenceSetChoice");
  fromFile_->setObjectName("referenceFileButton");
  fromFile_->setText(tr("From Font File..."));
  problem_->setObjectName("referenceProblem");
  buttons_->button(QDialogButtonBox::Ok)->setText(tr("Show"));
  buttons_->addButton(fromFile_, QDialogButtonBox::ActionRole);

  const fonts::FontListing& tables = session_.Listing();
  // Fonts are listed only when the analysis found the font area; otherwise the font combo stays
  // empty and its current data reads as row 0.
  if (session_.Analysis().Area.FontsFound) {
    // Rows count from 1 and each item's data is its row, so findData can select the listing's
    // current FontRow.
    for (int row = 1; row <= tables.FontRows(); ++row) {
      font_->addItem(QString::number(row) + "  " + QString::fromStdString(tables.FontName(row)).trimmed(),
                     row);
    }
    // If FontRow is not among the rows, findData gives -1 and the combo ends with no selection.
    font_->setCurrentIndex(font_->findData(tables.FontRow));
  }
  FillSets();
  // The sets are filled first so the current SetRow can be found among them; a SetRow not found
  // falls back to the first set.
  set_->setCurrentIndex(std::max(0, set_->findData(tables.SetRow)));

  auto* form = new QFormLayout;
  form->addRow(tr("Character"), code_);
  form->addRow(tr("Font"), font_);
  form->addRow(tr("Set"), set_);
  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(problem_);
  column->addWidget(buttons_);
  // Each font change refills the sets, and the set selection falls back to the first item of the
  // new list.
  connect(font_, &QComboBox::currentIndexChanged, this, &ReferenceDialog::FillSets);
  // Show goes through TakeFromImage instead of straight to accept, so a failed lookup keeps the
  // dialog open.
  connect(buttons_, &QDialogButtonBox::accepted, this, &ReferenceDialog::TakeFromImage);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(fromFile_, &QPushButton::clicked, this, &ReferenceDialog::TakeFromFontFile);
}

QString ReferenceDialog::Problem() const {
  return problem_->text();
}

void ReferenceDialog::FillSets() {
  set_->clear();
  const int fontRow = font_->currentData().toInt();
  for (const fonts::GlyphSet& set :
       fonts::ReadFontSets(session_.Image(), session_.Analysis().Area, fontRow)) {
    // The set's Row is stored as item data; the name and hex code are only the label.
    set_->addItem(QString::fromStdString(fonts::CharSetName(set.Base) + " (" +
                                         core::CodeHex(static_cast<std::uint32_t>(set.Base)) + ")"),
                  set.Row);
  }
}

std::optional<std::int32_t> ReferenceDialog::Code() {
  const std::optional<std::int32_t> code = fonts::ParseCharacterQuery(code_->text().toStdString());
  if (!code) {
    problem_->setText(tr("Type a character, U+0041 or 0041."));
  }
  return code;
}

void ReferenceDialog::TakeFromImage() {
  const std::optional<std::int32_t> code = Code();
  if (!code) {
    return;
  }
  // Font and set rows come from the combos' item data; an empty combo gives row 0.
  reference_ = fonts::ReferenceFromImage(session_.Image(), session_.Analysis().Area,
                                         font_->currentData().toInt(), set_->currentData().toInt(), *code);
  if (!reference_) {
    problem_->setText(tr("The chosen set has no glyph for U+%1.")
                          .arg(QString::fromStdString(core::CodeHex(static_cast<std::uint32_t>(*code)))));
    return;
  }
  accept();
}

void ReferenceDialog::TakeFromFontFile() {
  const std::optional<std::int32_t> code = Code();
  if (!code) {
    return;
  }
  // The code is checked before the file dialog, so a bad code never asks for a file.
  const auto choice = dialogs_.OpenFile(
      RequestFor(files::FileKind::FontFile, FileDialogUse::Open, tr("Reference glyph from a font file")));
  if (!choice) {
    return;
  }
  const files::FileBytes file = files::ReadWholeFile(choice->Path.toStdString());
  if (!file.ok) {
    problem_->setText(QString::fromStdString(file.error));
    return;
  }
  const core::EditorState& state = session_.State();
  // Placing at the editor's character width and height lines the glyph up with the canvas.
  auto placed = files::ReferenceFromFontFile(file.bytes, *code, state.CharWidth, state.CharHeight);
  if (!placed) {
    problem_->setText(ProblemText(placed.Error()));
    return;
  }
  // placed is not used again, so its value is moved out.
  reference_ = std::move(placed).Value();
  accept();
}

} // namespace karvel::ui
