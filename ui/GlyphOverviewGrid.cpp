/*
 * Paints the overview into an off-screen raster the size of the viewport and copies only the
 * exposed part to the screen, with code labels and section headings drawn as text on top. Cell
 * boxes come from the layout in whole-content coordinates, and the scroll bar value is subtracted
 * for the viewport. Mouse, keys and the context menu change the selection, which is copied into
 * the marks at each paint. They also emit signals for the window to act on. Relayout runs again
 * whenever the sections, zoom or width change.
 */
#include "ui/GlyphOverviewGrid.h"

#include "core/NumberText.h"
#include "ui/RasterImage.h"
#include "views/GlyphNames.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

namespace karvel::ui {
namespace {

QRect ToQRect(const views::CellRect& r) {
  return QRect(r.Left, r.Top, r.Width, r.Height);
}

} // namespace

GlyphOverviewGrid::GlyphOverviewGrid(const core::Document& document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document) {
  setObjectName("overviewGrid");
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The paint event covers every exposed pixel itself, so Qt need not clear the viewport first.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  // The layout is in content coordinates, so any scroll moves every cell and the whole viewport is
  // repainted.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

QRect GlyphOverviewGrid::CellRect(int cell) const {
  if (cell < 0 || cell >= layout_.CellCount()) {
    return {};
  }
  return ToQRect(layout_.Cell(cell)).translated(0, -Top());
}

void GlyphOverviewGrid::Show(std::vector<views::OverviewSection> sections) {
  // The old marks belong to the old cells, so they are cleared here; the changed marks arrive
  // later through MarkChanged.
  sections_ = std::move(sections);
  marks_.Changed.clear();
  marks_.Current = -1;
  Relayout();
  // This comes after Relayout so that the selection is sized to the new cell count.
  selection_ = views::OverviewSelection(layout_.CellCount());
  verticalScrollBar()->setValue(0);
  viewport()->update();
  emit selectionChanged();
}

void GlyphOverviewGrid::MarkChanged(std::vector<bool> changed) {
  marks_.Changed = std::move(changed);
  viewport()->update();
}

void GlyphOverviewGrid::SetZoom(int zoom) {
  zoom_ = std::clamp(zoom, 1, 4);
  Relayout();
  // The new cell sizes move the current cell, so it is scrolled back into view.
  ScrollTo(marks_.Current);
  viewport()->update();
}

void GlyphOverviewGrid::SetCurrent(int cell) {
  if (cell == marks_.Current) {
    return;
  }
  // Only the old and the new current cell are repainted; UpdateCell ignores -1, so either call can
  // do nothing.
  UpdateCell(marks_.Current);
  marks_.Current = cell;
  UpdateCell(cell);
  ScrollTo(cell);
}

void GlyphOverviewGrid::CellsChanged(const std::vector<int>& cells, std::vector<bool> changed) {
  marks_.Changed = std::move(changed);
  for (const int cell : cells) {
    UpdateCell(cell);
  }
}

void GlyphOverviewGrid::SelectCell(int cell) {
  if (cell < 0 || cell >= layout_.CellCount()) {
    return;
  }
  selection_.Select(cell);
  ScrollTo(cell);
  viewport()->update();
  emit selectionChanged();
}

views::OverviewMetrics GlyphOverviewGrid::Metrics() const {
  const QFontMetrics text = fontMetrics();
  return {.Zoom = zoom_,
          .LabelWidth = text.horizontalAdvance("00000") + 4,
          .LabelHeight = text.height(),
          .HeadingHeight = text.height() + 6};
}

void GlyphOverviewGrid::Relayout() {
  layout_ = views::OverviewLayout(sections_, Metrics(), viewport()->width());
  QScrollBar* bar = verticalScrollBar();
  // The range ends at the content height less one viewport and never goes below 0; for example,
  // content 900 high in a 300-pixel viewport scrolls from 0 to 600.
  bar->setRange(0, std::max(0, layout_.Height() - viewport()->height()));
  bar->setPageStep(viewport()->height());
  bar->setSingleStep(std::max(1, Metrics().LabelHeight * 2));
}

void GlyphOverviewGrid::UpdateCell(int cell) {
  if (cell >= 0 && cell < layout_.CellCount()) {
    viewport()->update(CellRect(cell));
  }
}

void GlyphOverviewGrid::ScrollTo(int cell) {
  if (cell < 0 || cell >= layout_.CellCount()) {
    return;
  }
  const views::CellRect box = layout_.Cell(cell);
  QScrollBar* bar = verticalScrollBar();
  // Scrolls the least amount that shows the whole cell. For example, a cell from 300 to 340, with
  // the bar at 0 and a 200-pixel viewport, sets the bar to 140.
  if (box.Top < bar->value()) {
    bar->setValue(box.Top);
  } else if (box.Bottom() > bar->value() + viewport()->height()) {
    bar->setValue(box.Bottom() - viewport()->height());
  }
}

int GlyphOverviewGrid::Top() const {
  return verticalScrollBar()->value();
}

void GlyphOverviewGrid::paintEvent(QPaintEvent* event) {
  const QRect exposed = event->rect();
  // The raster is rebuilt only when the viewport size changed; otherwise only the exposed area is
  // cleared and redrawn.
  if (screen_.Width() != viewport()->width() || screen_.Height() != viewport()->height()) {
    screen_ = core::Raster(viewport()->width(), viewport()->height(), views::kOverviewBackground);
  }
  const int top = Top();
  // The selection flags are copied in at each paint, so a selection change needs only a repaint.
  marks_.Selected = selection_.Flags();
  screen_.FillRect(exposed.left(), exposed.top(), exposed.right() + 1, exposed.bottom() + 1,
                   views::kOverviewBackground);
  std::vector<int> cells;
  // The query runs in content coordinates, and each cell of a run is still checked against the
  // exposed rectangle.
  for (const views::CellRun& run : layout_.CellsInView(top + exposed.top(), top + exposed.bottom() + 1)) {
    for (int cell = run.First; cell < run.End; ++cell) {
      if (CellRect(cell).intersects(exposed)) {
        views::PaintOverviewCell(screen_, layout_, top, document_.Content(), marks_, cell);
        cells.push_back(cell);
      }
    }
  }
  QPainter painter(viewport());
  painter.setClipRect(exposed);
  const QImage image = ToQImage(screen_, palette());
  painter.drawImage(exposed.topLeft(), image, exposed);
  painter.setPen(palette().color(QPalette::Text));
  // Labels are drawn after the image, over the label areas, and only for the cells painted this
  // time.
  for (const int cell : cells) {
    painter.drawText(
        ToQRect(layout_.LabelArea(cell)).translated(0, -top), Qt::AlignCenter,
        QString::fromStdString(core::CodeHex(static_cast<std::uint32_t>(layout_.Glyph(cell).Code))));
  }
  QFont bold = painter.font();
  bold.setBold(true);
  painter.setFont(bold);
  for (const int section : layout_.HeadingsInView(top + exposed.top(), top + exposed.bottom() + 1)) {
    painter.drawText(ToQRect(layout_.Heading(section)).translated(4, -top), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(layout_.Section(section).Heading));
  }
}

void GlyphOverviewGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  Relayout();
}

void GlyphOverviewGrid::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const std::optional<int> cell = layout_.CellAt(at.x(), at.y() + Top());
  // Only a left press on a cell acts; presses between cells or with other buttons are ignored.
  if (!cell || event->button() != Qt::LeftButton) {
    return;
  }
  // Shift extends and Ctrl toggles, neither moving the editor; only a plain click also activates
  // the cell.
  if (event->modifiers().testFlag(Qt::ShiftModifier)) {
    selection_.ExtendTo(*cell);
  } else if (event->modifiers().testFlag(Qt::ControlModifier)) {
    selection_.Toggle(*cell);
  } else {
    selection_.Select(*cell);
    emit cellActivated(*cell);
  }
  viewport()->update();
  emit selectionChanged();
}

void GlyphOverviewGrid::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::SelectAll)) {
    selection_.SelectAll();
    viewport()->update();
    emit selectionChanged();
    return;
  }
  views::OverviewMove move{};
  switch (event->key()) {
  case Qt::Key_Up:
    move = views::OverviewMove::Up;
    break;
  case Qt::Key_Down:
    move = views::OverviewMove::Down;
    break;
  case Qt::Key_Left:
    move = views::OverviewMove::Left;
    break;
  case Qt::Key_Right:
    move = views::OverviewMove::Right;
    break;
  default:
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  if (layout_.CellCount() == 0) {
    return;
  }
  // From the glyph being edited, which the overview follows wherever the editor went.
  const int from = marks_.Current >= 0 ? marks_.Current : std::max(selection_.Anchor(), 0);
  const int to = layout_.Neighbour(from, move);
  SelectCell(to);
  emit cellActivated(to);
}

void GlyphOverviewGrid::contextMenuEvent(QContextMenuEvent* event) {
  const std::optional<int> cell = layout_.CellAt(event->pos().x(), event->pos().y() + Top());
  // A right-click inside the selection keeps it, so the menu acts on every selected cell, while a
  // click on an unselected cell selects that cell alone. The menu is requested even off the cells.
  if (cell && !selection_.IsSelected(*cell)) {
    selection_.Select(*cell);
    viewport()->update();
    emit selectionChanged();
  }
  emit contextMenuAt(event->globalPos());
}

bool GlyphOverviewGrid::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    if (const std::optional<int> cell = layout_.CellAt(help->pos().x(), help->pos().y() + Top())) {
      QToolTip::showText(help->globalPos(),
                         QString::fromStdString(views::GlyphToolTip(layout_.Glyph(*cell).Code)), viewport(),
                         CellRect(*cell));
    } else {
      QToolTip::hideText();
      // With no cell under the pointer, the tip is hidden and the event ignored, yet true still
      // ends the handling here.
      event->ignore();
    }
    return true;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

} // namespace karvel::ui
