#pragma once
// The text preview: a window beside the main one where the user types text and sees it in
// the selected font as the phone draws it, zoomed 1x to 8x, with the count of characters the
// font lacks. It redraws after every edit, undo and redo and when another font is selected.

#include "core/Raster.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace karvel::ui {

class EditorSession;

class TextPreviewWindow : public QWidget {
  Q_OBJECT
public:
  static constexpr int kMaxZoom = 8;

  TextPreviewWindow(EditorSession& session, QWidget* parent);

  // Queries
  QPlainTextEdit* TextField() const { return text_; }
  QSpinBox* Zoom() const { return zoom_; }
  QLabel* MissingLabel() const { return missing_; }
  // The picture shown, at the zoom.
  const core::Raster& Rendering() const { return rendering_; }

  // Changes
  void Redraw();
  // The picture to the clipboard as an image.
  void CopyImage();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void RedrawIfShown();

  EditorSession& session_;
  QPlainTextEdit* text_;
  QSpinBox* zoom_;
  QLabel* missing_;
  QLabel* picture_;
  QPushButton* copy_;
  core::Raster rendering_;
};

} // namespace karvel::ui
