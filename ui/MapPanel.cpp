/*
 * Places the page range label above the map, both centred across the panel. The label is refreshed
 * each time the session signals that the current character was shown.
 */
#include "ui/MapPanel.h"

#include "core/Navigation.h"
#include "ui/EditorSession.h"
#include "ui/MapImage.h"
#include "views/PageRangeText.h"

#include <QLabel>

namespace karvel::ui {

MapPanel::MapPanel(EditorSession& session, QWidget* parent)
    : QWidget(parent), session_(session), pageRange_(new QLabel(this)), map_(new MapImage(session, this)) {
  setObjectName("mapPanel");
  setFixedSize(kSize);
  // Equal margins on both sides, for example (145 - 133) / 2 = 6 pixels.
  const int left = (kSize.width() - MapImage::kSize.width()) / 2;
  pageRange_->setObjectName("mapPageRange");
  pageRange_->setGeometry(left, 10, MapImage::kSize.width(), 16);
  pageRange_->setAlignment(Qt::AlignCenter);
  map_->move(left, 30);
  connect(&session_, &EditorSession::currentCharShown, this, &MapPanel::ShowAddresses);
  // The first fill, so the label shows a range before any signal arrives.
  ShowAddresses();
}

QString MapPanel::PageRangeText() const {
  return pageRange_->text();
}

void MapPanel::ShowAddresses() {
  pageRange_->setText(QString::fromStdString(views::PageRangeText(session_.State())));
}

} // namespace karvel::ui
