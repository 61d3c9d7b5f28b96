#pragma once
// The "Glyph Overview" window beside the main window: every glyph of the selected set (or of
// every set of the font) as a grid of cells at 1x to 4x, the glyph being edited marked and
// followed, the glyphs changed since the file was opened marked, a find field, and "Revert
// to Opened" for the selected glyphs. It shows the session's image and changes it only
// through the session.

#include "core/Document.h"
#include "views/OverviewContent.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace karvel::ui {

class EditorSession;
class GlyphOverviewGrid;

// A glyph of the overview as the commands on the selection take it.
struct OverviewPick {
  int FontRow = 0;
  int SetRow = 0;
  std::int32_t Code = 0;
  std::int64_t Offset = 0;
};

class GlyphOverviewWindow : public QWidget {
  Q_OBJECT
public:
  // Adds the commands on the selected glyphs to the context menu as it opens.
  using MenuHook = std::function<void(QMenu& menu, const std::vector<OverviewPick>& selected)>;

  GlyphOverviewWindow(EditorSession& session, QWidget* parent);

  // Queries
  GlyphOverviewGrid& Grid() const { return *grid_; }
  std::vector<OverviewPick> SelectedGlyphs() const;
  // What the find field's last search said; empty when it found the glyph.
  QString FindMessage() const;

  // Changes
  void SetMenuHook(MenuHook hook) { menuHook_ = std::move(hook); }
  // The glyph the find field names: selected and gone to. False when it names none.
  bool Find(const QString& text);
  // The selected glyphs as the opened file held them, as one step.
  void RevertSelected();

protected:
  void showEvent(QShowEvent* event) override;

private:
  // Reads what to show from the session; rebuilds the grid only when that changed.
  void Refresh();
  void FollowCurrent();
  void BytesChanged(const std::vector<core::ByteRange>& ranges);
  void MarkAllChanges();
  void GoToCell(int cell);
  void ShowSelectionState();
  void ShowContextMenu(const QPoint& globalPos);

  EditorSession& session_;
  QComboBox* zoom_;
  QCheckBox* allSets_;
  QLineEdit* find_;
  QPushButton* revert_;
  QLabel* message_;
  GlyphOverviewGrid* grid_;
  views::OverviewContent content_;
  int fontRow_ = 0;
  std::uint64_t seenSerial_ = 0;
  MenuHook menuHook_;
};

} // namespace karvel::ui
