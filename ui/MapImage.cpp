#include "ui/MapImage.h"

#include "core/Navigation.h"
#include "ui/EditorSession.h"
#include "ui/RasterImage.h"
#include "views/MapDrawing.h"
#include "views/MapGeometry.h"

#include <QMouseEvent>
#include <QPainter>

namespace karvel::ui {

MapImage::MapImage(EditorSession& session, QWidget* parent) : QWidget(parent), session_(session) {
  setObjectName("mapImage");
  setFixedSize(kSize);
  // A click takes the focus from a field, so that the keys act on the editor again.
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setContextMenuPolicy(Qt::PreventContextMenu);
  connect(&session_, &EditorSession::redrawAll, this, &MapImage::Redraw);
  connect(&session_, &EditorSession::bytesChanged, this, &MapImage::RedrawBytes);
  // A stroke written at once changes the highlighted thumbnail as it goes.
  connect(&session_, &EditorSession::charEdited, this, [this](bool written) {
    if (written) {
      const core::EditorState& state = session_.State();
      RedrawBytes({core::ByteRange{state.CurOffset, state.CharSize()}});
    }
  });
  Redraw();
}

void MapImage::Redraw() {
  picture_ = views::RenderMap(session_.State(), session_.Image());
  update();
}

void MapImage::RedrawBytes(const std::vector<core::ByteRange>& changed) {
  if (views::DrawThumbsHolding(picture_, session_.State(), session_.Image(), changed)) {
    update();
  }
}

void MapImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, ToQImage(picture_, palette()));
}

void MapImage::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const std::optional<core::MapCell> cell = views::MapCellAt(at.x(), at.y());
  if (!cell) {
    return;
  }
  // A right click starts the page at the character; a left click makes it current.
  if (event->button() == Qt::RightButton) {
    if (!core::StartPageAtMapCell(session_.State(), *cell)) {
      return;
    }
  } else {
    core::MakeMapCellCurrent(session_.State(), *cell);
  }
  session_.ReadCurrentCharCodes();
  session_.ShowCurrentChar();
}

} // namespace karvel::ui
