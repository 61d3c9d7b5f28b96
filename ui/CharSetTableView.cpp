/*
 * Puts the character-set grid and its two labels into the bottom row and relays the grid's signals
 * into the fonts layer. Each handler builds a fresh FontContext from the session and lets a fonts
 * function change the selection or the scroll position. It then shows the current character, or
 * rewrites only the labels. A full redraw refills the grid from the listing and rewrites both
 * labels.
 */
#include "ui/CharSetTableView.h"

#include "fonts/CharSetTable.h"
#include "fonts/TableSelection.h"
#include "ui/EditorSession.h"
#include "ui/MessageText.h"
#include "ui/TableGrid.h"
#include "views/FontTableRows.h"

#include <QLabel>

namespace karvel::ui {

// This object is parented to bottomRow and so lives as long as the row. The grid and labels are
// the row's children, not its own.
CharSetTableView::CharSetTableView(EditorSession& session, QWidget* bottomRow)
    : QObject(bottomRow), session_(session), table_(new TableGrid("charSetTable", bottomRow)),
      topLabel_(new QLabel(bottomRow)), countLabel_(new QLabel(bottomRow)) {
  table_->move(kGridPos);
  table_->setFixedHeight(kGridHeight);
  topLabel_->setObjectName("setTopLabel");
  topLabel_->setGeometry(kTopLabelRect);
  countLabel_->setObjectName("setCountLabel");
  countLabel_->setGeometry(kCountLabelRect);
  connect(table_, &TableGrid::rowClicked, this, &CharSetTableView::RowClicked);
  // A double click runs the same handler as the click.
  connect(table_, &TableGrid::rowDoubleClicked, this, &CharSetTableView::RowClicked);
  connect(table_, &TableGrid::rowSelected, this, &CharSetTableView::RowSelected);
  // The right click is passed on as setRightClicked unchanged. Nothing here acts on it.
  connect(table_, &TableGrid::rowRightClicked, this, &CharSetTableView::setRightClicked);
  connect(table_, &TableGrid::topRowChanged, this, &CharSetTableView::TopRowChanged);
  connect(table_, &TableGrid::topRowMoved, this, &CharSetTableView::TopRowMoved);
  connect(&session_, &EditorSession::redrawAll, this, &CharSetTableView::Show);
  Show();
}

void CharSetTableView::Show() {
  table_->Show(views::CharSetGrid(session_.Listing()));
  ShowLabels();
}

void CharSetTableView::ShowLabels() {
  const fonts::FontListing& listing = session_.Listing();
  const views::LabelText top = views::SetTopLabel(listing, session_.Analysis().Area.FontsFound);
  topLabel_->setText(MessageText(top.Caption));
  topLabel_->setToolTip(MessageText(top.Hint));
  const views::LabelText count = views::SetCountLabel(listing);
  countLabel_->setText(MessageText(count.Caption));
  countLabel_->setToolTip(MessageText(count.Hint));
}

void CharSetTableView::RowClicked(int row) {
  fonts::FontContext ctx = session_.MakeFontContext();
  // The current character is redrawn only when ChooseSetRow reports that it accepted the row.
  if (fonts::ChooseSetRow(ctx, row)) {
    session_.ShowCurrentChar();
  }
}

void CharSetTableView::RowSelected(int row) {
  fonts::FontContext ctx = session_.MakeFontContext();
  if (fonts::SelectSetRow(ctx, row)) {
    session_.ShowCurrentChar();
  } else {
    // When SelectSetRow refuses the row, the grid is refilled from the listing, so it shows what
    // the listing holds instead of the row the grid moved to.
    Show();
  }
}

// After a refill only the labels are rewritten. The grid keeps its rows and passes its new top row
// to the fonts layer.
void CharSetTableView::TopRowMoved(int top) {
  fonts::FontContext ctx = session_.MakeFontContext();
  fonts::TopRowAfterRefill(ctx, top);
  ShowLabels();
}

void CharSetTableView::TopRowChanged(int top) {
  fonts::FontContext ctx = session_.MakeFontContext();
  // Scrolling updates the stored top row and then the top label. The grid is not refilled.
  fonts::ScrollCharSetTable(ctx, top);
  ShowLabels();
}

} // namespace karvel::ui
