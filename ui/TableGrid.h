#pragma once
// A string grid of the bottom row (font table, character-set table): shows a grid as
// views/FontTableRows computes it and reports what the user does by 1-based data row. The grid
// keeps no selection of its own; the row it shows selected is the state's.

#include <QTableWidget>

namespace karvel::views {
struct GridView;
}

namespace karvel::ui {

class TableGrid : public QTableWidget {
  Q_OBJECT
public:
  TableGrid(const char* name, QWidget* parent);

  // Headers, column widths, width, row height, cells and the selected row of shown; the
  // view scrolls to a newly selected row and to the state's top row otherwise.
  void Show(const views::GridView& shown);
  // The 1-based data row at a point of the viewport; 0 off the data rows.
  int DataRowAt(const QPoint& viewportPoint) const;
  int TopDataRow() const;

signals:
  void rowClicked(int row);
  void rowDoubleClicked(int row);
  // The keyboard moved the selection to row.
  void rowSelected(int row);
  // The right button anywhere on the table (row 0 off the data rows); the selection stays.
  void rowRightClicked(int row);
  // The user scrolled: row is the top visible data row.
  void topRowChanged(int row);
  // Show could not put the state's top row at the top (the list got shorter): row is the
  // top visible data row instead.
  void topRowMoved(int row);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // Dragging does not sweep the selection over other rows: only clicks and keys select.
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void ShowCells(const views::GridView& shown);

  bool showing_ = false;  // changes made by Show are not the user's
  int shownSelected_ = 0; // the selected row Show last put up
};

} // namespace karvel::ui
