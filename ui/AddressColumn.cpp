#include "ui/AddressColumn.h"

#include "ui/HexAddressEdit.h"
#include "ui/RowAddressGrid.h"

namespace karvel::ui {

AddressColumn::AddressColumn(EditorSession& session, QWidget* parent)
    : QWidget(parent), grid_(new RowAddressGrid(session, this)), edit_(new HexAddressEdit(session, this)) {
  setObjectName("addressColumn");
  setFixedSize(kSize);
  grid_->move(0, 1);
  // Created after the grid, the field lies over its row 0.
  edit_->move(0, 0);
}

} // namespace karvel::ui
