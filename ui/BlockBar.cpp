/*
 * Builds the block bar's children at fixed pixel places and keeps them in step with the session.
 * Each redrawAll signal rewrites the two marker fields and the character count from the editor
 * state. The constructor also calls ShowMarkers once itself, so the fields are filled before any
 * redraw comes, and then hides the progress bar. The bar itself handles no input.
 */
#include "ui/BlockBar.h"

#include "core/NumberText.h"
#include "ui/EditorSession.h"
#include "ui/MessageText.h"
#include "views/BlockCountText.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace karvel::ui {

namespace {

QLineEdit* MakeHexField(QWidget* parent, const char* name, const QString& hint) {
  // Each marker field starts at eight zeros and takes at most eight characters, the width of a
  // 32-bit address in hexadecimal.
  auto* field = new QLineEdit("00000000", parent);
  field->setObjectName(name);
  field->setToolTip(hint);
  field->setMaxLength(8);
  return field;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setToolTip(hint);
  return button;
}

} // namespace

BlockBar::BlockBar(EditorSession& session, QWidget* parent)
    : QWidget(parent), session_(session),
      startField_(MakeHexField(this, "blockStartEdit", tr("Enter block start address in hex"))),
      endField_(MakeHexField(this, "blockEndEdit", tr("Enter block end address in hex"))),
      charLabel_(new QLabel(this)), fileProgress_(new QProgressBar(this)) {
  setFixedSize(kSize);

  auto* blockLabel = new QLabel(tr("Block"), this);
  blockLabel->setObjectName("blockLabel");
  blockLabel->setToolTip(tr("Save block"));
  blockLabel->setCursor(Qt::PointingHandCursor);
  blockLabel->setGeometry(6, 5, 32, 16);
  startField_->setGeometry(40, 2, 69, 22);
  // The buttons are not kept as members. Their object names are how other code finds and connects
  // them.
  MakeButton(this, "blockStartButton", "<", tr("Set Block Start marker"))->setGeometry(112, 1, 24, 24);
  MakeButton(this, "blockEndButton", ">", tr("Set Block end marker"))->setGeometry(137, 1, 24, 24);
  endField_->setGeometry(164, 2, 69, 22);
  MakeButton(this, "blockResetButton", tr("Reset"), tr("Reset block markers"))->setGeometry(238, 1, 50, 24);

  charLabel_->setObjectName("blockCharCount");
  charLabel_->setGeometry(296, 5, 160, 16);
  fileProgress_->setObjectName("fileProgress");
  // Right-aligned: 747 - 284 - 1 = 462, which leaves one pixel free at the bar's right edge.
  fileProgress_->setGeometry(kSize.width() - 284 - 1, 1, 284, 24);
  fileProgress_->setTextVisible(false);

  connect(&session_, &EditorSession::redrawAll, this, &BlockBar::ShowMarkers);
  ShowMarkers();
  Reset();
}

void BlockBar::Reset() {
  fileProgress_->setValue(0);
  fileProgress_->hide();
}

void BlockBar::ShowMarkers() {
  const core::EditorState& state = session_.State();
  // The markers are cast to 32 bits before they are formatted, so Hex8 always gets an unsigned
  // 32-bit value.
  startField_->setText(QString::fromStdString(core::Hex8(static_cast<std::uint32_t>(state.BlockStart))));
  endField_->setText(QString::fromStdString(core::Hex8(static_cast<std::uint32_t>(state.BlockEnd))));
  charLabel_->setText(MessageText(views::BlockCountText(state.BlockChars)));
  // The label's text is set on every redraw, but the label is visible only while the state's
  // BlockChars says Shown.
  charLabel_->setVisible(state.BlockChars.Shown);
}

} // namespace karvel::ui
