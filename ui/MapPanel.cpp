#include "ui/MapPanel.h"

#include "core/Navigation.h"
#include "ui/EditorSession.h"
#include "ui/MapImage.h"
#include "views/PageRangeText.h"

#include <QLabel>

namespace karvel::ui {

MapPanel::MapPanel(EditorSession& session, QWidget* parent)
    : QWidget(parent), session_(session), adrs_(new QLabel(this)), map_(new MapImage(session, this)) {
  setObjectName("MapPanel");
  setFixedSize(kSize);
  const int left = (kSize.width() - MapImage::kSize.width()) / 2;
  adrs_->setObjectName("Adrs");
  adrs_->setGeometry(left, 10, MapImage::kSize.width(), 16);
  adrs_->setAlignment(Qt::AlignCenter);
  map_->move(left, 30);
  connect(&session_, &EditorSession::currentCharShown, this, &MapPanel::ShowAddresses);
  ShowAddresses();
}

QString MapPanel::AdrsText() const {
  return adrs_->text();
}

void MapPanel::ShowAddresses() {
  adrs_->setText(QString::fromStdString(views::PageRangeText(session_.State())));
}

} // namespace karvel::ui
