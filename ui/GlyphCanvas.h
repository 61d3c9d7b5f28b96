#pragma once
// The zoomed glyph `Img`: shows the canvas the core draws from the editor state and turns
// mouse presses and moves into pixel edits. It keeps only the picture it shows.

#include "core/Raster.h"
#include "fonts/ReferenceGlyph.h"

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

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  // Shows the cell a mouse edit changed and tells the other regions.
  void ShowEdit(bool painted, bool written, int x, int y);
  void ShowUnwritten();

  EditorSession& session_;
  core::Raster picture_;
  bool unwritten_ = false;
  std::optional<fonts::ReferenceGlyph> reference_;
};

} // namespace karvel::ui
