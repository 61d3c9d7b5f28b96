#include "ui/CharSetTableView.h"

#include "fonts/CharSetTable.h"
#include "fonts/TableSelection.h"
#include "ui/EditorSession.h"
#include "ui/MessageText.h"
#include "ui/TableGrid.h"
#include "views/FontTableRows.h"

#include <QLabel>

namespace karvel::ui {

CharSetTableView::CharSetTableView(EditorSession& session, QWidget* bottomRow)
    : QObject(bottomRow), session_(session), sgFS_(new TableGrid("sgFS", bottomRow)),
      labTop_(new QLabel(bottomRow)), labFsR_(new QLabel(bottomRow)) {
  sgFS_->move(kGridPos);
  sgFS_->setFixedHeight(kGridHeight);
  labTop_->setObjectName("labTop");
  labTop_->setGeometry(kTopLabelRect);
  labFsR_->setObjectName("labFsR");
  labFsR_->setGeometry(kCountLabelRect);
  connect(sgFS_, &TableGrid::rowClicked, this, &CharSetTableView::RowClicked);
  // A double click runs the same handler as the click.
  connect(sgFS_, &TableGrid::rowDoubleClicked, this, &CharSetTableView::RowClicked);
  connect(sgFS_, &TableGrid::rowSelected, this, &CharSetTableView::RowSelected);
  connect(sgFS_, &TableGrid::rowRightClicked, this, &CharSetTableView::setRightClicked);
  connect(sgFS_, &TableGrid::topRowChanged, this, &CharSetTableView::TopRowChanged);
  connect(sgFS_, &TableGrid::topRowMoved, this, &CharSetTableView::TopRowMoved);
  connect(&session_, &EditorSession::redrawAll, this, &CharSetTableView::Show);
  Show();
}

void CharSetTableView::Show() {
  sgFS_->Show(views::CharSetGrid(session_.Listing()));
  ShowLabels();
}

void CharSetTableView::ShowLabels() {
  const fonts::FontListing& listing = session_.Listing();
  const views::LabelText top = views::SetTopLabel(listing, session_.Analysis().Area.FontsFound);
  labTop_->setText(MessageText(top.Caption));
  labTop_->setToolTip(MessageText(top.Hint));
  const views::LabelText count = views::SetCountLabel(listing);
  labFsR_->setText(MessageText(count.Caption));
  labFsR_->setToolTip(MessageText(count.Hint));
}

void CharSetTableView::RowClicked(int row) {
  fonts::FontContext ctx = session_.MakeFontContext();
  if (fonts::ChooseSetRow(ctx, row)) {
    session_.ShowCurrentChar();
  }
}

void CharSetTableView::RowSelected(int row) {
  fonts::FontContext ctx = session_.MakeFontContext();
  if (fonts::SelectSetRow(ctx, row)) {
    session_.ShowCurrentChar();
  } else {
    Show();
  }
}

void CharSetTableView::TopRowMoved(int top) {
  fonts::FontContext ctx = session_.MakeFontContext();
  fonts::TopRowAfterRefill(ctx, top);
  ShowLabels();
}

void CharSetTableView::TopRowChanged(int top) {
  fonts::FontContext ctx = session_.MakeFontContext();
  fonts::ScrollCharSetTable(ctx, top);
  ShowLabels();
}

} // namespace karvel::ui
