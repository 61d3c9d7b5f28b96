/*
 * Builds the font table grid and its row-count label inside the bottom row, and passes the grid's
 * clicks to the font-choosing functions of the fonts layer. Each handler makes a fresh font
 * context from the session. When that function reports a change, the whole editor is redrawn, and
 * the session's redrawAll signal then fills this table again through Show.
 */
#include "ui/FontTableView.h"

#include "fonts/TableSelection.h"
#include "ui/EditorSession.h"
#include "ui/MessageText.h"
#include "ui/TableGrid.h"
#include "views/FontTableRows.h"

#include <QLabel>

namespace karvel::ui {

FontTableView::FontTableView(EditorSession& session, QWidget* bottomRow)
    : QObject(bottomRow), session_(session), table_(new TableGrid("fontTable", bottomRow)),
      countLabel_(new QLabel(bottomRow)) {
  table_->setGeometry(kGridRect);
  countLabel_->setObjectName("fontCountLabel");
  countLabel_->setGeometry(kLabelRect);
  connect(table_, &TableGrid::rowClicked, this, &FontTableView::RowClicked);
  connect(table_, &TableGrid::rowSelected, this, &FontTableView::RowSelected);
  connect(table_, &TableGrid::rowDoubleClicked, this, &FontTableView::RowDoubleClicked);
  // Scrolling writes the top row back into the listing that Show draws from.
  connect(table_, &TableGrid::topRowChanged, this, [this](int top) { session_.Listing().FontTopRow = top; });
  connect(&session_, &EditorSession::redrawAll, this, &FontTableView::Show);
  // Filled once here, so the table is not empty before the first redrawAll.
  Show();
}

void FontTableView::Show() {
  const fonts::FontListing& listing = session_.Listing();
  table_->Show(views::FontGrid(listing));
  const views::LabelText rows = views::FontCountLabel(listing);
  countLabel_->setText(MessageText(rows.Caption));
  countLabel_->setToolTip(MessageText(rows.Hint));
}

void FontTableView::RowClicked(int row) {
  fonts::FontContext ctx = session_.MakeFontContext();
  if (fonts::ChooseFontRow(ctx, row)) {
    session_.RedrawAll();
  }
}

void FontTableView::RowSelected(int row) {
  fonts::FontContext ctx = session_.MakeFontContext();
  if (fonts::SelectFontRow(ctx, row)) {
    session_.RedrawAll();
  } else {
    // Nothing changed in the session, so only this table is drawn again from the listing, and its
    // selection follows the listing rather than the row clicked.
    Show();
  }
}

void FontTableView::RowDoubleClicked(int row) {
  fonts::FontContext ctx = session_.MakeFontContext();
  if (fonts::ChooseFontRowAndGo(ctx, row)) {
    // Going to the set redraws through ShowCurrentChar instead of RedrawAll.
    session_.ShowCurrentChar();
  }
}

} // namespace karvel::ui
