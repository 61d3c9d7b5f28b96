#include "ui/InfoPanel.h"

#include "ui/EditorSession.h"

#include <QAction>
#include <QLabel>

namespace karvel::ui {

InfoPanel::InfoPanel(EditorSession& session, QWidget* parent)
    : QWidget(parent), session_(session), label2_(new QLabel(this)), lbNfo_(new QLabel(this)) {
  setFixedSize(kSize);

  label2_->setObjectName("Label2");
  label2_->setGeometry(0, 0, 121, 21);
  label2_->setAlignment(Qt::AlignCenter);
  QFont bold = label2_->font();
  bold.setBold(true);
  label2_->setFont(bold);
  label2_->setAutoFillBackground(true);
  QPalette titleColours = label2_->palette();
  titleColours.setColor(QPalette::Window, QColor(0x60, 0x70, 0x80)); // 0x807060 as BBGGRR
  titleColours.setColor(QPalette::WindowText, palette().color(QPalette::Button));
  label2_->setPalette(titleColours);

  lbNfo_->setObjectName("LbNfo");
  lbNfo_->setGeometry(0, 23, 121, 134);
  lbNfo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbNfo_->setWordWrap(true);
  lbNfo_->setAutoFillBackground(true);
  lbNfo_->setContextMenuPolicy(Qt::ActionsContextMenu);
  // Copying the firmware identification comes with the identification itself.
  lbNfo_->addAction(new QAction("Copy to clipboard", lbNfo_));
  ResetInfoLabel();
}

void InfoPanel::PlaceGroups(QWidget* rollGroup, QWidget* widthPanel) {
  rollGroup->setParent(this);
  rollGroup->move(kRollGroupRect.topLeft());
  widthPanel->setParent(this);
  widthPanel->move(kWidthPanelRect.topLeft());
}

void InfoPanel::SetTitle(const QString& title) {
  label2_->setText(title);
}

void InfoPanel::ResetInfoLabel() {
  lbNfo_->clear();
  QPalette colours = lbNfo_->palette();
  colours.setColor(QPalette::Window, palette().color(QPalette::Button));
  lbNfo_->setPalette(colours);
}

} // namespace karvel::ui
