#include "ui/FontAreaGroup.h"

#include "ui/EditorSession.h"
#include "ui/MessageText.h"
#include "views/FontAreaLabels.h"

#include <QLabel>

namespace karvel::ui {

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& place) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The summary pads its numbers with blanks into fixed fields; at the window's 8 points its
  // longest line would not fit the group.
  label->setFont(QFont("DejaVu Sans", 7));
  return label;
}

} // namespace

FontAreaGroup::FontAreaGroup(EditorSession& session, QWidget* parent)
    : QGroupBox(tr("Font Area"), parent), session_(session),
      summary_(MakeLabel(this, "fontAreaSummary", {6, 16, 108, 50})),
      fontCount_(MakeLabel(this, "fontCount", {6, 70, 116, 16})),
      indicator_(MakeLabel(this, "unusedSpanIndicator", {114, 16, 10, 16})) {
  setObjectName("fontAreaGroup");
  setGeometry(kRect);
  connect(&session_, &EditorSession::redrawAll, this, &FontAreaGroup::Show);
  Show();
}

void FontAreaGroup::Show() {
  const views::FontAreaLabels labels = views::FontAreaLabelsOf(session_.Listing().Figures);
  // The summary's lines end in CR LF; Qt breaks lines at LF alone.
  summary_->setText(MessageText(labels.Summary));
  fontCount_->setText(MessageText(labels.FontCount));
  indicator_->setText(QString::fromStdString(labels.Indicator));
}

} // namespace karvel::ui
