#pragma once
// The 1:1 preview of the current character, framed and centred.

#include "core/Raster.h"

#include <QWidget>

namespace karvel::ui {

class EditorSession;

class ReelPreview : public QWidget {
  Q_OBJECT
public:
  static constexpr QSize kSize{38, 38};

  ReelPreview(EditorSession& session, QWidget* parent);

  const core::Raster& Picture() const { return picture_; }
  void Redraw();

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  EditorSession& session_;
  core::Raster picture_;
};

} // namespace karvel::ui
