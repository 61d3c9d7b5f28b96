#pragma once
// The character-set table charSetTable of the bottom row with setTopLabel (top visible row of a long
// list) and setCountLabel (number of sets) at its right. A click or double click on a set moves the
// editor to the set's first glyph with its format and block.

#include <QObject>
#include <QRect>

class QLabel;

namespace karvel::ui {

class EditorSession;
class TableGrid;

class CharSetTableView : public QObject {
  Q_OBJECT
public:
  // Places in the bottom row's coordinates.
  static constexpr QPoint kGridPos{462, 4};
  static constexpr int kGridHeight = 89;
  static constexpr QRect kTopLabelRect{664, 34, 24, 14};
  static constexpr QRect kCountLabelRect{664, 56, 84, 14};

  // The grid and its labels become children of bottomRow.
  CharSetTableView(EditorSession& session, QWidget* bottomRow);

  TableGrid* Grid() const { return table_; }
  QLabel* TopLabel() const { return topLabel_; }
  QLabel* CountLabel() const { return countLabel_; }

signals:
  // The right button anywhere on the table (row 0 below the data rows), which reassigns the
  // font buttons for the selected set; the selection does not move.
  void setRightClicked(int row);

private:
  void Show();
  void ShowLabels();
  void RowClicked(int row);
  void RowSelected(int row);
  void TopRowChanged(int top);
  void TopRowMoved(int top);

  EditorSession& session_;
  TableGrid* table_;
  QLabel* topLabel_;
  QLabel* countLabel_;
};

} // namespace karvel::ui
