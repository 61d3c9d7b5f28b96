/*
 * A fixed-size group box with two labels at fixed positions. Redraw takes both texts and the
 * dropped-ink count from the session whenever the session signals a full redraw, a character edit
 * or a glyph change. Until the first of these signals or a direct call, the labels show only
 * "Read:" and "Current:".
 */
#include "ui/WidthPanel.h"

#include "ui/EditorSession.h"
#include "ui/MessageText.h"
#include "views/CanvasDrawing.h"
#include "views/DroppedInk.h"

#include <QLabel>

namespace karvel::ui {

WidthPanel::WidthPanel(EditorSession& session, QWidget* parent)
    : QGroupBox(tr("Char width:"), parent), session_(session), readWidth_(new QLabel(tr("Read:"), this)),
      currentWidth_(new QLabel(tr("Current:"), this)) {
  setObjectName("widthPanel");
  setFixedSize(kSize);
  readWidth_->setObjectName("readWidth");
  readWidth_->setGeometry(8, 19, 105, 14);
  currentWidth_->setObjectName("currentWidth");
  currentWidth_->setGeometry(8, 33, 105, 14);
  connect(&session_, &EditorSession::redrawAll, this, &WidthPanel::Redraw);
  connect(&session_, &EditorSession::charEdited, this, &WidthPanel::Redraw);
  connect(&session_, &EditorSession::glyphChanged, this, &WidthPanel::Redraw);
}

void WidthPanel::Redraw() {
  const views::WidthTexts texts = views::WidthPanelTexts(session_.State(), session_.Image());
  readWidth_->setText(MessageText(texts.Read));
  currentWidth_->setText(MessageText(texts.Current));
  const int dropped = views::DroppedInkCount(session_.State(), session_.Image());
  // An empty tool tip when nothing is dropped removes the earlier count instead of leaving it
  // shown.
  setToolTip(dropped > 0
                 ? tr("Hatched pixels beyond the width byte that the next write clears: %1").arg(dropped)
                 : QString());
}

} // namespace karvel::ui
