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
      bStart_(MakeHexField(this, "BStart", tr("Enter block start address in hex"))),
      bEnd_(MakeHexField(this, "BEnd", tr("Enter block end address in hex"))), charLabel_(new QLabel(this)),
      fileProgress_(new QProgressBar(this)) {
  setFixedSize(kSize);

  auto* lbStart = new QLabel(tr("Block"), this);
  lbStart->setObjectName("lbStart");
  lbStart->setToolTip(tr("Save block"));
  lbStart->setCursor(Qt::PointingHandCursor);
  lbStart->setGeometry(6, 5, 32, 16);
  bStart_->setGeometry(40, 2, 69, 22);
  MakeButton(this, "btBS", "<", tr("Set Block Start marker"))->setGeometry(112, 1, 24, 24);
  MakeButton(this, "btBE", ">", tr("Set Block end marker"))->setGeometry(137, 1, 24, 24);
  bEnd_->setGeometry(164, 2, 69, 22);
  MakeButton(this, "btDef", tr("Reset"), tr("Reset block markers"))->setGeometry(238, 1, 50, 24);

  charLabel_->setObjectName("CharLabel");
  charLabel_->setGeometry(296, 5, 160, 16);
  fileProgress_->setObjectName("FileProgress");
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
  bStart_->setText(QString::fromStdString(core::Hex8(static_cast<std::uint32_t>(state.BlockStart))));
  bEnd_->setText(QString::fromStdString(core::Hex8(static_cast<std::uint32_t>(state.BlockEnd))));
  charLabel_->setText(MessageText(views::BlockCountText(state.BlockChars)));
  charLabel_->setVisible(state.BlockChars.Shown);
}

} // namespace karvel::ui
