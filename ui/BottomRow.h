#pragma once
// The bottom row of the window: the "Font Area" summary, the font table, the "Codes" group,
// the character-set table and the "Save Fonts" button, shown as the font tables of the
// session hold them.

#include <QWidget>

class QPushButton;
class QTableWidget;

namespace karvel::ui {

class CharSetTableView;
class EditorSession;
class FontAreaGroup;
class FontTableView;

class BottomRow : public QWidget {
  Q_OBJECT
public:
  // The row spans the window's width from client y 396 to its bottom.
  static constexpr QSize kSize{751, 96};
  static constexpr QPoint kCodesGroupPos{336, 0};

  BottomRow(EditorSession& session, QWidget* parent);

  void PlaceCodesGroup(QWidget* codesGroup);

  QTableWidget* FontTable() const;
  QTableWidget* SetTable() const;
  FontAreaGroup* FontArea() const { return fontArea_; }
  FontTableView* FontView() const { return fontView_; }
  // Its setRightClicked signal is the hook of the right click on charSetTable.
  CharSetTableView* SetView() const { return setView_; }
  QPushButton* SaveFonts() const { return saveFont_; }

private:
  void ShowTables();

  EditorSession& session_;
  FontAreaGroup* fontArea_;
  FontTableView* fontView_;
  CharSetTableView* setView_;
  QPushButton* saveFont_ = nullptr;
};

} // namespace karvel::ui
