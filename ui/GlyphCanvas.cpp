#include "ui/GlyphCanvas.h"

#include "core/CanvasDrawing.h"
#include "core/CanvasEditing.h"
#include "core/EditSteps.h"
#include "core/EditorHelpers.h"
#include "ui/EditorSession.h"
#include "ui/RasterImage.h"
#include "views/ReferenceTint.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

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
  connect(&session_, &EditorSession::glyphChanged, this, &GlyphCanvas::Redraw);
  // The frame that marks unwritten strokes comes and goes with the history.
  connect(&session_, &EditorSession::historyChanged, this, &GlyphCanvas::ShowUnwritten);
  Redraw();
}

void GlyphCanvas::SetReference(std::optional<fonts::ReferenceGlyph> reference) {
  reference_ = std::move(reference);
  Redraw();
}

void GlyphCanvas::Redraw() {
  core::DrawCanvas(picture_, session_.State(), session_.Image());
  if (reference_) {
    views::DrawReferenceTint(picture_, session_.State(), *reference_);
  }
  unwritten_ = core::HoldsUnwrittenStrokes(session_.State(), session_.Document());
  update();
}

void GlyphCanvas::ShowUnwritten() {
  const bool unwritten = core::HoldsUnwrittenStrokes(session_.State(), session_.Document());
  if (unwritten != unwritten_) {
    unwritten_ = unwritten;
    update();
  }
}

void GlyphCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, ToQImage(picture_, palette()));
  if (unwritten_) {
    painter.setPen(QPen(ToQColor(core::kUnwrittenFrame, palette()), core::kUnwrittenFrameWidth));
    painter.setBrush(Qt::NoBrush);
    const int inset = core::kUnwrittenFrameWidth / 2;
    painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
  }
}

void GlyphCanvas::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const core::MouseButton button = ButtonOf(event->button());
  session_.BeginStroke();
  core::PaintOutcome outcome;
  session_.Paint([&](core::EditorState& state, core::Document& document) {
    outcome = core::StartStroke(state, document, button, at.x(), at.y());
  });
  ShowEdit(outcome.Painted, outcome.Written, at.x(), at.y());
}

void GlyphCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const Qt::MouseButtons buttons = event->buttons();
  const core::HeldButtons held{buttons.testFlag(Qt::LeftButton), buttons.testFlag(Qt::MiddleButton),
                               buttons.testFlag(Qt::RightButton)};
  if (!buttons) {
    // Only the pen's cell is followed; nothing is painted, so no stroke is needed.
    core::FollowPointer(session_.State(), at.x(), at.y());
    return;
  }
  core::PaintOutcome outcome;
  session_.Paint([&](core::EditorState& state, core::Document& document) {
    outcome = core::ContinueStroke(state, document, held, at.x(), at.y());
  });
  ShowEdit(outcome.Painted, outcome.Written, at.x(), at.y());
}

void GlyphCanvas::mouseReleaseEvent(QMouseEvent*) {
  core::EndStroke(session_.State());
  session_.EndStroke();
}

void GlyphCanvas::ShowEdit(bool painted, bool written, int x, int y) {
  if (!painted) {
    return;
  }
  core::EditorState& state = session_.State();
  // The pen holds the value the cell took, also after an inversion.
  core::FillCell(picture_, state, x, y, core::PixelColor(state, static_cast<std::uint8_t>(state.Pen)));
  if (reference_ && views::TintsCell(state, *reference_, core::CellOf(state, x), core::CellOf(state, y))) {
    core::FillCell(picture_, state, x, y, views::kReferenceTint);
  }
  core::ShowWidthPanel(picture_, state, session_.Image());
  update();
  session_.CharEdited(written);
}

} // namespace karvel::ui
