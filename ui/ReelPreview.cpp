/*
 * Keeps a raster the size of the widget, redraws it from the session state and look on every full
 * redraw, character edit or glyph change, and paints it at the top-left through the widget's
 * palette.
 */
#include "ui/ReelPreview.h"

#include "ui/EditorSession.h"
#include "ui/RasterImage.h"
#include "views/CanvasDrawing.h"

#include <QPainter>

namespace karvel::ui {

ReelPreview::ReelPreview(EditorSession& session, QWidget* parent)
    : QWidget(parent), session_(session), picture_(kSize.width(), kSize.height()) {
  setObjectName("reelPreview");
  setFixedSize(kSize);
  setAttribute(Qt::WA_OpaquePaintEvent);
  connect(&session_, &EditorSession::redrawAll, this, &ReelPreview::Redraw);
  connect(&session_, &EditorSession::charEdited, this, &ReelPreview::Redraw);
  connect(&session_, &EditorSession::glyphChanged, this, &ReelPreview::Redraw);
  // Draws once at construction so the first paint has a picture before any signal arrives.
  Redraw();
}

void ReelPreview::Redraw() {
  views::DrawReel(picture_, session_.State(), session_.Look());
  update();
}

void ReelPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, ToQImage(picture_, palette()));
}

} // namespace karvel::ui
