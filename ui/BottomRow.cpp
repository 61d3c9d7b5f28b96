/*
 * Creates the bottom row's three views and its save button. The Codes group is made elsewhere and
 * put into the row with PlaceCodesGroup. After each redrawAll the button is enabled only while the
 * analysis reports that the discovered fonts can be saved.
 */
#include "ui/BottomRow.h"

#include "ui/CharSetTableView.h"
#include "ui/EditorSession.h"
#include "ui/FontAreaGroup.h"
#include "ui/FontTableView.h"
#include "ui/TableGrid.h"

#include <QPushButton>

namespace karvel::ui {

BottomRow::BottomRow(EditorSession& session, QWidget* parent)
    : QWidget(parent), session_(session), fontArea_(new FontAreaGroup(session, this)),
      fontView_(new FontTableView(session, this)), setView_(new CharSetTableView(session, this)) {
  setFixedSize(kSize);
  saveFont_ = new QPushButton(tr("Save Fonts"), this);
  saveFont_->setObjectName("saveFontButton");
  // The button spans x 672 to 747, inside the row's 751 pixels.
  saveFont_->setGeometry(672, 4, 75, 25);
  connect(&session_, &EditorSession::redrawAll, this, &BottomRow::ShowTables);
  ShowTables();
}

QTableWidget* BottomRow::FontTable() const {
  return fontView_->Grid();
}

QTableWidget* BottomRow::SetTable() const {
  return setView_->Grid();
}

void BottomRow::PlaceCodesGroup(QWidget* codesGroup) {
  codesGroup->setParent(this);
  // After setParent, the move is in the row's coordinates. At x 336 the 125-pixel group ends at
  // 461, just left of the character-set grid at 462.
  codesGroup->move(kCodesGroupPos);
}

void BottomRow::ShowTables() {
  saveFont_->setEnabled(session_.Analysis().Db.DiscoveredFontsSavable);
}

} // namespace karvel::ui
