#include "ui/GlyphCanvas.h"

#include "core/CellPainting.h"
#include "core/EditSteps.h"
#include "core/WorkingGlyph.h"
#include "files/SelectionEdits.h"
#include "ui/EditorSession.h"
#include "ui/NavigationKeys.h"
#include "ui/RasterImage.h"
#include "views/CanvasDrawing.h"
#include "views/CanvasGeometry.h"
#include "views/CanvasStroke.h"
#include "views/DroppedInk.h"
#include "views/ReferenceTint.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace karvel::ui {
namespace {

views::MouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
  case Qt::LeftButton:
    return views::MouseButton::Left;
  case Qt::RightButton:
    return views::MouseButton::Right;
  case Qt::MiddleButton:
    return views::MouseButton::Middle;
  default:
    return views::MouseButton::Other;
  }
}

core::GlyphGrid GridOf(const core::EditorState& state) {
  return core::GlyphGrid::Of(state.CharWidth, state.CharHeight);
}

// The selection's frame: dashed, so that it shows over ink and paper alike.
constexpr QColor kSelectionFrame{0, 0, 255};

} // namespace

GlyphCanvas::GlyphCanvas(EditorSession& session, QWidget* parent)
    : QWidget(parent), session_(session), picture_(kSize.width(), kSize.height()) {
  setObjectName("glyphCanvas");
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
  // Another character, page or format: the selection belonged to the glyph left.
  connect(&session_, &EditorSession::currentCharShown, this, &GlyphCanvas::DropSelection);
  Redraw();
}

void GlyphCanvas::SetReference(std::optional<fonts::ReferenceGlyph> reference) {
  reference_ = std::move(reference);
  Redraw();
}

void GlyphCanvas::SetTool(core::DrawTool tool) {
  tool_ = tool;
  if (tool != core::DrawTool::Select) {
    DropSelection();
  }
}

void GlyphCanvas::DropSelection() {
  ShowSelection(std::nullopt);
}

void GlyphCanvas::ShowSelection(std::optional<core::CellRect> selection) {
  if (selection == selection_) {
    return;
  }
  selection_ = selection;
  // While there is a selection, Delete clears it instead of moving on by one byte.
  setProperty(kClaimsDeleteKey, selection_.has_value());
  update();
}

bool GlyphCanvas::CopySelection() {
  if (!selection_) {
    return false;
  }
  copied_ = core::CopyPiece(session_.State().WorkingGlyph, GridOf(session_.State()), *selection_);
  return true;
}

bool GlyphCanvas::PasteSelection() {
  if (tool_ != core::DrawTool::Select || copied_.Area.Empty()) {
    return false;
  }
  session_.Apply(files::PasteSelectionEdit(copied_));
  ShowSelection(core::ClipToGlyph(copied_.Area, GridOf(session_.State())));
  return true;
}

bool GlyphCanvas::DeleteSelection() {
  if (!selection_) {
    return false;
  }
  session_.Apply(files::DeleteSelectionEdit(*selection_));
  return true;
}

bool GlyphCanvas::event(QEvent* event) {
  // With a selection, Delete and Escape are the selection's, not the window's shortcuts.
  if (event->type() == QEvent::ShortcutOverride && selection_) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Delete || key == Qt::Key_Escape) {
      event->accept();
      return true;
    }
  }
  return QWidget::event(event);
}

void GlyphCanvas::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Delete && DeleteSelection()) {
    return;
  }
  if (event->key() == Qt::Key_Escape && selection_) {
    DropSelection();
    return;
  }
  QWidget::keyPressEvent(event);
}

void GlyphCanvas::Redraw() {
  views::DrawCanvas(picture_, session_.State(), session_.Look(), session_.Image());
  if (reference_) {
    views::DrawReferenceTint(picture_, session_.State(), *reference_);
  }
  views::DrawDroppedInk(picture_, session_.State(), session_.Image());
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
    painter.setPen(QPen(ToQColor(views::kUnwrittenFrame, palette()), views::kUnwrittenFrameWidth));
    painter.setBrush(Qt::NoBrush);
    const int inset = views::kUnwrittenFrameWidth / 2;
    painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
  }
  if (selection_) {
    const int size = views::CanvasCellSize(session_.State());
    painter.setPen(QPen(kSelectionFrame, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(selection_->Left * size, selection_->Top * size,
                     (selection_->Right - selection_->Left + 1) * size - 1,
                     (selection_->Bottom - selection_->Top + 1) * size - 1);
  }
}

void GlyphCanvas::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (tool_ != core::DrawTool::Pencil) {
    StartToolDrag(event->button(), at, event->modifiers().testFlag(Qt::ShiftModifier));
    return;
  }
  const views::MouseButton button = ButtonOf(event->button());
  session_.BeginStroke();
  core::PaintOutcome outcome;
  session_.Paint([&](core::EditorState& state, core::Document& document) {
    if (const auto paint = views::StartStroke(state, pen_, button, at.x(), at.y())) {
      outcome = core::PaintGlyphCell(state, document, *paint);
    }
  });
  ShowEdit(outcome.Painted, outcome.Written, at.x(), at.y());
}

void GlyphCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const Qt::MouseButtons buttons = event->buttons();
  if (drag_) {
    DragTool(at, event->modifiers().testFlag(Qt::ShiftModifier));
    return;
  }
  const views::HeldButtons held{buttons.testFlag(Qt::LeftButton), buttons.testFlag(Qt::MiddleButton),
                                buttons.testFlag(Qt::RightButton)};
  if (!buttons) {
    // Only the pen's cell is followed; nothing is painted, so no stroke is needed.
    views::FollowPointer(session_.State(), pen_, at.x(), at.y());
    return;
  }
  if (tool_ != core::DrawTool::Pencil) {
    return; // a button held since before the tool was chosen, or one the tools do not use
  }
  core::PaintOutcome outcome;
  session_.Paint([&](core::EditorState& state, core::Document& document) {
    if (const auto paint = views::ContinueStroke(state, pen_, held, at.x(), at.y())) {
      outcome = core::PaintGlyphCell(state, document, *paint);
    }
  });
  ShowEdit(outcome.Painted, outcome.Written, at.x(), at.y());
}

void GlyphCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (drag_) {
    // Shift may have been pressed or let go since the last move.
    dragCell_.reset();
    DragTool(event->position().toPoint(), event->modifiers().testFlag(Qt::ShiftModifier));
    EndToolDrag();
    return;
  }
  views::EndStroke(pen_);
  session_.EndStroke();
}

core::CellPoint GlyphCanvas::CellUnder(QPoint at) const {
  return views::CellAtPoint(at.x(), at.y(), views::CanvasCellSize(session_.State()));
}

void GlyphCanvas::StartToolDrag(Qt::MouseButton button, QPoint at, bool constrain) {
  if (drag_ || (button != Qt::LeftButton && button != Qt::RightButton)) {
    return;
  }
  const core::EditorState& state = session_.State();
  session_.BeginStroke(core::ToolLabel(tool_), core::UnchangedStroke::Drop);
  drag_ = core::ToolDrag{tool_,
                         state.WorkingGlyph,
                         GridOf(state),
                         CellUnder(at),
                         static_cast<std::uint8_t>(button == Qt::LeftButton ? 1 : 0),
                         tool_ == core::DrawTool::Select ? selection_ : std::nullopt};
  dragCell_.reset();
  DragTool(at, constrain);
}

void GlyphCanvas::DragTool(QPoint at, bool constrain) {
  const core::CellPoint cell = CellUnder(at);
  // The press draws at once; a move only when the pointer enters another cell.
  if (dragCell_ == cell) {
    return;
  }
  dragCell_ = cell;
  const core::ToolResult result = drag_->To(cell, constrain);
  session_.Paint([&result](core::EditorState& state, core::Document& document) {
    core::TakeWorkingGlyph(state, document, result.Glyph);
  });
  if (drag_->Tool == core::DrawTool::Select) {
    ShowSelection(result.Selection);
  }
  Redraw();
  session_.CharEdited(session_.State().Options.AutoWrite);
}

void GlyphCanvas::EndToolDrag() {
  const core::GlyphGrid grid = drag_->Grid;
  drag_.reset();
  session_.EndStroke();
  ShowSelection(core::SettledSelection(selection_, grid));
}

void GlyphCanvas::ShowEdit(bool painted, bool written, int x, int y) {
  if (!painted) {
    return;
  }
  const core::EditorState& state = session_.State();
  if (written && state.Flags.TrueCharImage) {
    // The write stored paper where the canvas hatched hidden ink, and maybe another width.
    Redraw();
    session_.CharEdited(written);
    return;
  }
  // The pen holds the value the cell took, also after an inversion.
  views::FillCell(picture_, state, x, y, session_.Look().PixelColor(static_cast<std::uint8_t>(pen_.Mode)));
  const int column = views::CellOf(state, x);
  const int row = views::CellOf(state, y);
  if (reference_ && views::TintsCell(state, *reference_, column, row)) {
    views::FillCell(picture_, state, x, y, views::kReferenceTint);
  }
  if (views::DropsInk(state, session_.Image(), column, row)) {
    views::HatchCell(picture_, state, column, row);
  }
  views::DrawWidthRow(picture_, state);
  update();
  session_.CharEdited(written);
}

} // namespace karvel::ui
