#include "ui/TableGrid.h"

#include "ui/MessageText.h"
#include "views/FontTableRows.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace karvel::ui {

TableGrid::TableGrid(const char* name, QWidget* parent) : QTableWidget(parent) {
  setObjectName(name);
  // The columns are as narrow as the classic 8-point system font needed; this face is wider,
  // so a point smaller keeps "0400" whole in a 30-pixel column.
  setFont(QFont("DejaVu Sans", 7));
  setColumnCount(3);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWordWrap(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    if (!showing_) {
      emit topRowChanged(value + 1);
    }
  });
}

void TableGrid::Show(const views::GridView& shown) {
  showing_ = true;
  if (shown.Width > 0) {
    setFixedWidth(shown.Width);
  }
  verticalHeader()->setDefaultSectionSize(shown.RowHeight);
  horizontalHeader()->setFixedHeight(shown.RowHeight);
  for (int column = 0; column < 3; ++column) {
    setColumnWidth(column, shown.ColumnWidths[static_cast<std::size_t>(column)]);
  }
  ShowCells(shown);

  const bool moved = shown.Selected != shownSelected_;
  shownSelected_ = shown.Selected;
  if (shown.Selected >= 1 && shown.Selected <= shown.DataRows()) {
    const QModelIndex index = model()->index(shown.Selected - 1, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  } else {
    clearSelection();
  }
  // The scroll range follows the new row count only after the layout.
  updateGeometries();
  verticalScrollBar()->setValue(shown.TopRow - 1);
  showing_ = false;
  if (TopDataRow() != shown.TopRow) {
    emit topRowMoved(TopDataRow());
  }
  if (moved && shown.Selected >= 1 && shown.Selected <= shown.DataRows()) {
    // A row selected by the program comes into view, which the state hears as a scroll.
    scrollTo(model()->index(shown.Selected - 1, 0));
  }
}

void TableGrid::ShowCells(const views::GridView& shown) {
  QStringList headers;
  for (const core::Message& header : shown.Headers) {
    headers << MessageText(header);
  }
  for (int column = 0; column < 3; ++column) {
    QTableWidgetItem* header = horizontalHeaderItem(column);
    if (header == nullptr || header->text() != headers[column]) {
      setHorizontalHeaderItem(column, new QTableWidgetItem(headers[column]));
    }
  }
  setRowCount(shown.DataRows());
  // Only changed cells are replaced: the grid is shown again after every redraw.
  for (int row = 1; row <= shown.DataRows(); ++row) {
    for (int column = 0; column < 3; ++column) {
      const QString text = QString::fromStdString(shown.Cell(column, row));
      QTableWidgetItem* cell = item(row - 1, column);
      if (cell == nullptr) {
        setItem(row - 1, column, new QTableWidgetItem(text));
      } else if (cell->text() != text) {
        cell->setText(text);
      }
    }
  }
}

int TableGrid::DataRowAt(const QPoint& viewportPoint) const {
  const int row = rowAt(viewportPoint.y());
  return row < 0 ? 0 : row + 1;
}

int TableGrid::TopDataRow() const {
  return verticalScrollBar()->value() + 1;
}

void TableGrid::mousePressEvent(QMouseEvent* event) {
  const int row = DataRowAt(event->position().toPoint());
  if (event->button() == Qt::RightButton) {
    // Also below the last row: with a short list most of the table is empty.
    emit rowRightClicked(row);
    return;
  }
  QTableWidget::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && row > 0) {
    emit rowClicked(row);
  }
}

void TableGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  const int row = DataRowAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && row > 0) {
    emit rowDoubleClicked(row);
  }
}

void TableGrid::mouseMoveEvent(QMouseEvent* event) {
  event->ignore();
}

void TableGrid::keyPressEvent(QKeyEvent* event) {
  QTableWidget::keyPressEvent(event);
  const int row = currentRow() + 1;
  if (row > 0 && row != shownSelected_) {
    emit rowSelected(row);
  }
}

} // namespace karvel::ui
