#include "ui/InfoPanel.h"

#include "ui/EditorSession.h"
#include "ui/InfoLabelClipboard.h"
#include "ui/RasterImage.h"
#include "ui/RollGroup.h"
#include "ui/ToolGroup.h"
#include "ui/WidthPanel.h"
#include "views/InfoLabelColor.h"
#include "views/WindowColors.h"

#include <QAction>
#include <QLabel>

namespace karvel::ui {

InfoPanel::InfoPanel(EditorSession& session, QWidget* parent)
    : QWidget(parent), session_(session), label2_(new QLabel(this)), lbNfo_(new QLabel(this)),
      tools_(new ToolGroup(this)), roll_(new RollGroup(session, this)),
      width_(new WidthPanel(session, this)) {
  setFixedSize(kSize);

  label2_->setObjectName("Label2");
  label2_->setGeometry(0, 0, 121, 21);
  label2_->setAlignment(Qt::AlignCenter);
  QFont bold = label2_->font();
  bold.setBold(true);
  label2_->setFont(bold);
  label2_->setAutoFillBackground(true);
  QPalette titleColours = label2_->palette();
  titleColours.setColor(QPalette::Window, ToQColor(0x807060, palette()));
  titleColours.setColor(QPalette::WindowText, ToQColor(views::kButtonFace, palette()));
  label2_->setPalette(titleColours);

  lbNfo_->setObjectName("LbNfo");
  lbNfo_->setGeometry(kInfoLabelRect);
  lbNfo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbNfo_->setWordWrap(true);
  // Model texts and plug-in titles come from files: shown as written, never as HTML.
  lbNfo_->setTextFormat(Qt::PlainText);
  label2_->setTextFormat(Qt::PlainText);
  lbNfo_->setAutoFillBackground(true);
  new InfoLabelClipboard(session_, *lbNfo_);

  tools_->setGeometry(kToolGroupRect);
  roll_->setGeometry(kRollGroupRect);
  width_->setGeometry(kWidthPanelRect);
  connect(&session_, &EditorSession::redrawAll, this, &InfoPanel::ShowInfoLabel);
  ShowInfoLabel();
}

void InfoPanel::SetTitle(const QString& title) {
  label2_->setText(title);
}

void InfoPanel::ShowInfoLabel() {
  const firmware::InfoSummary& info = session_.Analysis().Id.Summary;
  // The label's lines end in CR LF; Qt breaks lines at LF alone.
  lbNfo_->setText(QString::fromStdString(info.Text()).replace("\r\n", "\n"));
  QPalette colours = lbNfo_->palette();
  colours.setColor(QPalette::Window, ToQColor(views::InfoLabelBackground(info.Finding), palette()));
  lbNfo_->setPalette(colours);
}

} // namespace karvel::ui
