#pragma once
// The map: shows the 32 thumbnails of the page the core draws from the editor
// state, and turns mouse presses into map clicks (left selects, right scrolls).

#include "core/Document.h"
#include "core/Raster.h"

#include <QWidget>

#include <vector>

namespace karvel::ui {

class EditorSession;

class MapImage : public QWidget {
  Q_OBJECT
public:
  static constexpr QSize kSize{133, 273};

  MapImage(EditorSession& session, QWidget* parent);

  // What the map shows, pixel by pixel, in 0x00BBGGRR colours.
  const core::Raster& Picture() const { return picture_; }
  void Redraw();
  // Only the thumbnails that hold changed bytes.
  void RedrawBytes(const std::vector<core::ByteRange>& changed);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  EditorSession& session_;
  core::Raster picture_;
};

} // namespace karvel::ui
