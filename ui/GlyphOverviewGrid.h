#pragma once
// The cells of the glyph overview in a scrolled view: paints only the cells in view and, on a
// change, only the cells it names; turns clicks and keys into selections and "go to this
// glyph", and shows each glyph's character and Unicode name as its tool tip.

#include "core/Document.h"
#include "core/Raster.h"
#include "views/OverviewLayout.h"
#include "views/OverviewPainting.h"
#include "views/OverviewSelection.h"

#include <QAbstractScrollArea>

#include <vector>

namespace karvel::ui {

class GlyphOverviewGrid : public QAbstractScrollArea {
  Q_OBJECT
public:
  GlyphOverviewGrid(const core::Document& document, QWidget* parent);

  // Queries
  const views::OverviewLayout& Layout() const { return layout_; }
  const views::OverviewSelection& Selection() const { return selection_; }
  const views::OverviewMarks& Marks() const { return marks_; }
  // Where a cell is in the viewport's coordinates; empty for a cell the overview lacks.
  QRect CellRect(int cell) const;
  // What the viewport showed at its last paint, for checks of the marks.
  const core::Raster& Screen() const { return screen_; }

  // Changes
  // New contents, scrolled to the top, nothing selected or marked.
  void Show(std::vector<views::OverviewSection> sections);
  // The changed marks of every cell anew.
  void MarkChanged(std::vector<bool> changed);
  void SetZoom(int zoom);
  // The glyph being edited, or -1; scrolled into view when it moves.
  void SetCurrent(int cell);
  // The bytes of these cells changed and their changed marks are the given ones.
  void CellsChanged(const std::vector<int>& cells, std::vector<bool> changed);
  // Selects one cell and brings it into view.
  void SelectCell(int cell);

signals:
  // The user picked a cell to edit: a plain click, or an arrow key.
  void cellActivated(int cell);
  void selectionChanged();
  void contextMenuAt(const QPoint& globalPos);

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool viewportEvent(QEvent* event) override;

private:
  views::OverviewMetrics Metrics() const;
  void Relayout();
  void UpdateCell(int cell);
  void ScrollTo(int cell);
  int Top() const;

  const core::Document& document_;
  std::vector<views::OverviewSection> sections_;
  views::OverviewLayout layout_;
  views::OverviewSelection selection_;
  views::OverviewMarks marks_;
  core::Raster screen_;
  int zoom_ = 2;
};

} // namespace karvel::ui
