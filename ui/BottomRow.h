#pragma once
// The bottom row of the window: the "Font Area" summary, the font table, the "Codes" group,
// the character-set table and the "Save Fonts" button. The tables are filled by the font
// analysis; until an image is analysed they stand empty.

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
  // The window side of a session reset: blank summary labels, Save Fonts disabled.
  void Reset();

  QTableWidget* FontTable() const { return sgFT_; }
  QTableWidget* SetTable() const { return sgFS_; }
  QPushButton* SaveFonts() const { return btFontSave_; }

private:
  void BuildFontArea();
  void BuildTables();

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
