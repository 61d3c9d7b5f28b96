#include "ui/MapImage.h"

#include "core/Navigation.h"
#include "ui/EditorSession.h"
#include "ui/RasterImage.h"
#include "views/MapDrawing.h"

#include <QMouseEvent>
#include <QPainter>

namespace karvel::ui {

MapImage::MapImage(EditorSession& session, QWidget* parent) : QWidget(parent), session_(session) {
  setObjectName("MapImg");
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
  const auto button = event->button() == Qt::RightButton ? core::MapButton::Right : core::MapButton::Left;
  if (!core::PickOnMap(session_.State(), at.x(), at.y(), button)) {
    return;
  }
  session_.ReadCurrentCharCodes();
  session_.ShowCurrentChar();
}

} // namespace karvel::ui
