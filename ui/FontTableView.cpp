#include "ui/FontTableView.h"

#include "fonts/TableSelection.h"
#include "ui/EditorSession.h"
#include "ui/MessageText.h"
#include "ui/TableGrid.h"
#include "views/FontTableRows.h"

#include <QLabel>

namespace karvel::ui {

FontTableView::FontTableView(EditorSession& session, QWidget* bottomRow)
    : QObject(bottomRow), session_(session), sgFT_(new TableGrid("sgFT", bottomRow)),
      labFtR_(new QLabel(bottomRow)) {
  sgFT_->setGeometry(kGridRect);
  labFtR_->setObjectName("labFtR");
  labFtR_->setGeometry(kLabelRect);
  connect(sgFT_, &TableGrid::rowClicked, this, &FontTableView::RowClicked);
  connect(sgFT_, &TableGrid::rowSelected, this, &FontTableView::RowSelected);
  connect(sgFT_, &TableGrid::rowDoubleClicked, this, &FontTableView::RowDoubleClicked);
  connect(sgFT_, &TableGrid::topRowChanged, this, [this](int top) { session_.Listing().FontTopRow = top; });
  connect(&session_, &EditorSession::redrawAll, this, &FontTableView::Show);
  Show();
}

void FontTableView::Show() {
  const fonts::FontListing& listing = session_.Listing();
  sgFT_->Show(views::FontGrid(listing));
  const views::LabelText rows = views::FontCountLabel(listing);
  labFtR_->setText(MessageText(rows.Caption));
  labFtR_->setToolTip(MessageText(rows.Hint));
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
    Show();
  }
}

void FontTableView::RowDoubleClicked(int row) {
  fonts::FontContext ctx = session_.MakeFontContext();
  if (fonts::ChooseFontRowAndGo(ctx, row)) {
    session_.ShowCurrentChar();
  }
}

} // namespace karvel::ui
