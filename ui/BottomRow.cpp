#include "ui/BottomRow.h"

#include "fonts/FontTables.h"
#include "ui/EditorSession.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace karvel::ui {

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& place) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  return label;
}

// A grid of whole-row selection with 16-pixel rows and its header as the fixed top row.
QTableWidget* MakeGrid(QWidget* parent, const char* name, const QRect& place) {
  auto* grid = new QTableWidget(parent);
  grid->setObjectName(name);
  grid->setGeometry(place);
  grid->setColumnCount(3);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->horizontalHeader()->setFixedHeight(16);
  grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return grid;
}

void ShowGrid(QTableWidget& grid, const fonts::GridState& shown) {
  const QSignalBlocker quiet(grid);
  grid.verticalHeader()->setDefaultSectionSize(shown.RowHeight);
  grid.setRowCount(shown.DataRows());
  QStringList headers;
  for (int column = 0; column < 3; ++column) {
    headers << QString::fromStdString(shown.Headers[static_cast<std::size_t>(column)]);
    grid.setColumnWidth(column, shown.ColumnWidths[static_cast<std::size_t>(column)]);
  }
  grid.setHorizontalHeaderLabels(headers);
  for (int row = 1; row <= shown.DataRows(); ++row) {
    for (int column = 0; column < 3; ++column) {
      grid.setItem(row - 1, column, new QTableWidgetItem(QString::fromStdString(shown.Cell(column, row))));
    }
  }
  if (shown.Selected >= 1 && shown.Selected <= shown.DataRows()) {
    grid.selectRow(shown.Selected - 1);
  }
}

void ShowLabel(QLabel& label, const fonts::LabelText& shown) {
  label.setText(QString::fromStdString(shown.Caption));
  label.setToolTip(QString::fromStdString(shown.Hint));
}

} // namespace

BottomRow::BottomRow(EditorSession& session, QWidget* parent) : QWidget(parent), session_(session) {
  setFixedSize(kSize);
  BuildFontArea();
  BuildTables();
  connect(&session_, &EditorSession::redrawAll, this, &BottomRow::ShowTables);
  ShowTables();
}

void BottomRow::BuildFontArea() {
  auto* group = new QGroupBox("Font Area", this);
  group->setObjectName("FAreaInf");
  group->setGeometry(8, 0, 128, 93);
  labFArea_ = MakeLabel(group, "labFArea", QRect(6, 16, 108, 50));
  labFArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  fontrow_ = MakeLabel(group, "fontrow", QRect(6, 70, 116, 16));
  lblIndic_ = MakeLabel(group, "lblIndic", QRect(114, 16, 10, 16));
}

void BottomRow::BuildTables() {
  sgFT_ = MakeGrid(this, "sgFT", QRect(142, 4, 189, 89));
  labFtR_ = MakeLabel(this, "labFtR", QRect(131, 78, 10, 14));
  sgFS_ = MakeGrid(this, "sgFS", QRect(462, 4, 199, 89));
  labTop_ = MakeLabel(this, "labTop", QRect(664, 34, 24, 14));
  labFsR_ = MakeLabel(this, "labFsR", QRect(664, 56, 84, 14));
  btFontSave_ = new QPushButton("Save Fonts", this);
  btFontSave_->setObjectName("btFontSave");
  btFontSave_->setGeometry(672, 4, 75, 25);
}

void BottomRow::PlaceCodesGroup(QWidget* codesGroup) {
  codesGroup->setParent(this);
  codesGroup->move(kCodesGroupPos);
}

void BottomRow::ShowTables() {
  const fonts::FontTables& tables = session_.Tables();
  ShowGrid(*sgFT_, tables.sgFT);
  ShowGrid(*sgFS_, tables.sgFS);
  labFArea_->setText(QString::fromStdString(tables.labFArea).replace("\r\n", "\n"));
  fontrow_->setText(QString::fromStdString(tables.fontrow));
  lblIndic_->setText(QString::fromStdString(tables.lblIndic));
  ShowLabel(*labFtR_, tables.labFtR);
  ShowLabel(*labFsR_, tables.labFsR);
  ShowLabel(*labTop_, tables.labTop);
  btFontSave_->setEnabled(session_.Analysis().Db.FontSaveEnabled);
}

} // namespace karvel::ui
