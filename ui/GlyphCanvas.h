#pragma once
// The zoomed glyph: shows the canvas the core draws from the editor state and turns
// mouse presses and moves into pixel edits. It keeps only the picture it shows.

#include "core/GlyphSelection.h"
#include "core/Raster.h"
#include "core/ToolDrag.h"
#include "fonts/ReferenceGlyph.h"
#include "views/CanvasStroke.h"

#include <QWidget>

#include <optional>

namespace karvel::ui {

class EditorSession;

class GlyphCanvas : public QWidget {
  Q_OBJECT
public:
  static constexpr QSize kSize{257, 289};

  GlyphCanvas(EditorSession& session, QWidget* parent);

  // What the canvas shows, pixel by pixel, in 0x00BBGGRR colours.
  const core::Raster& Picture() const { return picture_; }
  // Grid, cells and width row from the state, as after any change of the character.
  void Redraw();
  // A frame around the picture while the glyph holds strokes not written into the image.
  bool ShowsUnwritten() const { return unwritten_; }
  // The glyph tinted under the cells, if one is shown; it is only looked at.
  const std::optional<fonts::ReferenceGlyph>& Reference() const { return reference_; }
  void SetReference(std::optional<fonts::ReferenceGlyph> reference);

  // The pen of the stroke under way; idle between strokes.
  const views::StrokePen& Pen() const { return pen_; }

  // The tool a press starts; the pencil at first. Another tool drops the selection.
  void SetTool(core::DrawTool tool);
  // The selection of the Select tool, drawn as a dashed frame over its cells.
  const std::optional<core::CellRect>& Selection() const { return selection_; }
  void DropSelection();
  // Ctrl+C with a selection: its pixels are copied; false without one.
  bool CopySelection();
  // Ctrl+V with the Select tool and copied pixels: they are pasted where they were copied from
  // and selected; false otherwise.
  bool PasteSelection();
  // Delete with a selection: its cells become paper; false without one.
  bool DeleteSelection();

protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  // Shows the cell a mouse edit changed and tells the other regions.
  void ShowEdit(bool painted, bool written, int x, int y);
  void ShowUnwritten();
  void ShowSelection(std::optional<core::CellRect> selection);
  // A press, move and release of a tool other than the pencil.
  void StartToolDrag(Qt::MouseButton button, QPoint at, bool constrain);
  void DragTool(QPoint at, bool constrain);
  void EndToolDrag();
  core::CellPoint CellUnder(QPoint at) const;

  EditorSession& session_;
  core::Raster picture_;
  views::StrokePen pen_;
  bool unwritten_ = false;
  std::optional<fonts::ReferenceGlyph> reference_;
  core::DrawTool tool_ = core::DrawTool::Pencil;
  std::optional<core::ToolDrag> drag_;
  std::optional<core::CellPoint> dragCell_; // the cell the drag last drew for
  std::optional<core::CellRect> selection_;
  core::GlyphPiece copied_;
};

} // namespace karvel::ui
