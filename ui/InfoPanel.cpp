/*
 * Builds the fixed-size info panel: a bold, centred title on a coloured strip, the word-wrapped
 * firmware information label with its clipboard helper, and the tool, roll and width groups at
 * fixed rectangles. The information label is refreshed on every redrawAll of the session and once
 * at construction, so it shows the current summary before any redraw.
 */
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
    : QWidget(parent), session_(session), title_(new QLabel(this)), info_(new QLabel(this)),
      tools_(new ToolGroup(this)), roll_(new RollGroup(session, this)),
      width_(new WidthPanel(session, this)) {
  setFixedSize(kSize);

  title_->setObjectName("titleLabel");
  title_->setGeometry(0, 0, 121, 21);
  title_->setAlignment(Qt::AlignCenter);
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  title_->setAutoFillBackground(true);
  QPalette titleColours = title_->palette();
  titleColours.setColor(QPalette::Window, ToQColor(0x807060, palette()));
  titleColours.setColor(QPalette::WindowText, ToQColor(views::kButtonFace, palette()));
  title_->setPalette(titleColours);

  info_->setObjectName("infoLabel");
  info_->setGeometry(kInfoLabelRect);
  info_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  info_->setWordWrap(true);
  // Model texts and plug-in titles come from files: shown as written, never as HTML.
  info_->setTextFormat(Qt::PlainText);
  title_->setTextFormat(Qt::PlainText);
  info_->setAutoFillBackground(true);
  // Not kept in a member: the helper is parented to the label, which owns and deletes it.
  new InfoLabelClipboard(session_, *info_);

  tools_->setGeometry(kToolGroupRect);
  roll_->setGeometry(kRollGroupRect);
  width_->setGeometry(kWidthPanelRect);
  connect(&session_, &EditorSession::redrawAll, this, &InfoPanel::ShowInfoLabel);
  ShowInfoLabel();
}

void InfoPanel::SetTitle(const QString& title) {
  title_->setText(title);
}

// Rebuilt wholly from the session on each call: the text, and a background colour chosen by the
// summary's finding.
void InfoPanel::ShowInfoLabel() {
  const firmware::InfoSummary& info = session_.Analysis().Id.Summary;
  // The label's lines end in CR LF; Qt breaks lines at LF alone.
  info_->setText(QString::fromStdString(info.Text()).replace("\r\n", "\n"));
  QPalette colours = info_->palette();
  colours.setColor(QPalette::Window, ToQColor(views::InfoLabelBackground(info.Finding), palette()));
  info_->setPalette(colours);
}

} // namespace karvel::ui
