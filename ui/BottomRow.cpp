#include "ui/BottomRow.h"

#include "ui/EditorSession.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <initializer_list>

namespace karvel::ui {

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& place) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  return label;
}

// A grid of whole-row selection with 16-pixel rows and the given column widths.
QTableWidget* MakeGrid(QWidget* parent, const char* name, int rows,
                       std::initializer_list<std::pair<const char*, int>> columns) {
  auto* grid = new QTableWidget(rows, static_cast<int>(columns.size()), parent);
  grid->setObjectName(name);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->setDefaultSectionSize(16);
  grid->horizontalHeader()->setFixedHeight(16);
  grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QStringList headers;
  int column = 0;
  for (const auto& [header, width] : columns) {
    headers << header;
    grid->setColumnWidth(column++, width);
  }
  grid->setHorizontalHeaderLabels(headers);
  return grid;
}

} // namespace

BottomRow::BottomRow(EditorSession& session, QWidget* parent) : QWidget(parent), session_(session) {
  setFixedSize(kSize);
  BuildFontArea();
  BuildTables();
  Reset();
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
  sgFT_ = MakeGrid(this, "sgFT", 15, {{" H.", 26}, {" Font size/style", 122}, {"T", 18}});
  sgFT_->setGeometry(142, 4, 189, 89);
  labFtR_ = MakeLabel(this, "labFtR", QRect(131, 78, 10, 14));

  sgFS_ = MakeGrid(this, "sgFS", 20, {{" W.", 26}, {" Char. set", 120}, {"base", 30}});
  sgFS_->setGeometry(462, 4, 199, 89);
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

void BottomRow::Reset() {
  labFArea_->setText("   ");
  fontrow_->setText("    ");
  lblIndic_->setText(" ");
  btFontSave_->setEnabled(false);
}

} // namespace karvel::ui
