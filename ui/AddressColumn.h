#pragma once
// The address field over the first row of the row-address column, left of the canvas.

#include <QWidget>

namespace karvel::ui {

class EditorSession;
class HexAddressEdit;
class RowAddressGrid;

class AddressColumn : public QWidget {
  Q_OBJECT
public:
  static constexpr QSize kSize{69, 287};

  AddressColumn(EditorSession& session, QWidget* parent);

  HexAddressEdit& AddressEdit() const { return *edit_; }
  RowAddressGrid& RowAddresses() const { return *grid_; }

private:
  RowAddressGrid* grid_;
  HexAddressEdit* edit_;
};

} // namespace karvel::ui
