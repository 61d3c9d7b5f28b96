#pragma once
// The font size/style table fontTable of the bottom row with the label fontCountLabel at its lower left
// corner. Clicks select a font (its character sets fill charSetTable); a double click also goes to
// the selected set.

#include <QObject>
#include <QRect>

class QLabel;

namespace karvel::ui {

class EditorSession;
class TableGrid;

class FontTableView : public QObject {
  Q_OBJECT
public:
  // Places in the bottom row's coordinates.
  static constexpr QRect kGridRect{142, 4, 189, 89};
  static constexpr QRect kLabelRect{131, 78, 10, 14};

  // The grid and its label become children of bottomRow.
  FontTableView(EditorSession& session, QWidget* bottomRow);

  TableGrid* Grid() const { return table_; }
  QLabel* RowsLabel() const { return countLabel_; }

private:
  void Show();
  void RowClicked(int row);
  void RowSelected(int row);
  void RowDoubleClicked(int row);

  EditorSession& session_;
  TableGrid* table_;
  QLabel* countLabel_;
};

} // namespace karvel::ui
