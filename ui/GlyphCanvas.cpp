#include "ui/GlyphCanvas.h"

#include "core/CanvasDrawing.h"
#include "core/CanvasEditing.h"
#include "core/EditorHelpers.h"
#include "ui/EditorSession.h"
#include "ui/RasterImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace karvel::ui {
namespace {

core::MouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
  case Qt::LeftButton:
    return core::MouseButton::Left;
  case Qt::RightButton:
    return core::MouseButton::Right;
  case Qt::MiddleButton:
    return core::MouseButton::Middle;
  default:
    return core::MouseButton::Other;
  }
}

} // namespace

GlyphCanvas::GlyphCanvas(EditorSession& session, QWidget* parent)
    : QWidget(parent), session_(session), picture_(kSize.width(), kSize.height()) {
  setObjectName("Img");
  setFixedSize(kSize);
  // A click takes the focus from a field, so that the keys act on the editor again.
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves without a button still tell the pen which cell the pointer is in.
  setMouseTracking(true);
  setContextMenuPolicy(Qt::PreventContextMenu);
  connect(&session_, &EditorSession::redrawAll, this, &GlyphCanvas::Redraw);
  Redraw();
}

void GlyphCanvas::Redraw() {
  core::DrawCanvas(picture_, session_.State());
  update();
}

void GlyphCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, ToQImage(picture_, palette()));
}

void GlyphCanvas::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const auto outcome = core::ImgMouseDown(session_.State(), ButtonOf(event->button()), at.x(), at.y());
  ShowEdit(outcome.Painted, outcome.Written, at.x(), at.y());
}

void GlyphCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const Qt::MouseButtons buttons = event->buttons();
  const core::HeldButtons held{buttons.testFlag(Qt::LeftButton), buttons.testFlag(Qt::MiddleButton),
                               buttons.testFlag(Qt::RightButton)};
  const auto outcome = core::ImgMouseMove(session_.State(), held, at.x(), at.y());
  ShowEdit(outcome.Painted, outcome.Written, at.x(), at.y());
}

void GlyphCanvas::mouseReleaseEvent(QMouseEvent*) {
  core::ImgMouseUp(session_.State());
}

void GlyphCanvas::ShowEdit(bool painted, bool written, int x, int y) {
  if (!painted) {
    return;
  }
  core::EditorState& state = session_.State();
  // The pen holds the value the cell took, also after an inversion.
  core::FillCell(picture_, state, x, y, core::PixelColor(state, static_cast<std::uint8_t>(state.Pen)));
  core::ShowWidthPanel(picture_, state);
  update();
  session_.CharEdited(written);
}

} // namespace karvel::ui
