#pragma once
// The font size/style table sgFT of the bottom row with the label labFtR at its lower left
// corner. Clicks select a font (its character sets fill sgFS); a double click also goes to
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

  TableGrid* Grid() const { return sgFT_; }
  QLabel* RowsLabel() const { return labFtR_; }

private:
  void Show();
  void RowClicked(int row);
  void RowSelected(int row);
  void RowDoubleClicked(int row);

  EditorSession& session_;
  TableGrid* sgFT_;
  QLabel* labFtR_;
};

} // namespace karvel::ui
