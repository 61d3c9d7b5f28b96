#pragma once
// The bottom row of the window: the "Font Area" summary, the font table, the "Codes" group,
// the character-set table and the "Save Fonts" button, shown as the font tables of the
// session hold them. Clicks on the tables come with the font tables' commands.

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace karvel::ui {

class EditorSession;

class BottomRow : public QWidget {
  Q_OBJECT
public:
  // The row spans the window's width from client y 396 to its bottom.
  static constexpr QSize kSize{751, 96};
  static constexpr QPoint kCodesGroupPos{336, 0};

  BottomRow(EditorSession& session, QWidget* parent);

  void PlaceCodesGroup(QWidget* codesGroup);

  QTableWidget* FontTable() const { return sgFT_; }
  QTableWidget* SetTable() const { return sgFS_; }
  QPushButton* SaveFonts() const { return btFontSave_; }

private:
  void BuildFontArea();
  void BuildTables();
  void ShowTables();

  EditorSession& session_;
  QLabel* labFArea_ = nullptr;
  QLabel* fontrow_ = nullptr;
  QLabel* lblIndic_ = nullptr;
  QTableWidget* sgFT_ = nullptr;
  QTableWidget* sgFS_ = nullptr;
  QLabel* labFtR_ = nullptr;
  QLabel* labTop_ = nullptr;
  QLabel* labFsR_ = nullptr;
  QPushButton* btFontSave_ = nullptr;
};

} // namespace karvel::ui
