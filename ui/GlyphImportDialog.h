#pragma once
// The preview of an import from a font file: the set's glyphs as they are beside the glyphs
// the import would give, the baseline drawn, the pixel size and the baseline adjustable with
// a live update, and the counts of missing codes and cropped pixels. Apply accepts the
// dialog; the caller writes Preview().Import() then. Cancel changes nothing.

#include "files/GlyphImportPreview.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QSpinBox;

namespace karvel::ui {

class GlyphImportDialog : public QDialog {
  Q_OBJECT
public:
  GlyphImportDialog(files::GlyphImportPreview preview, const QString& fontName, QWidget* parent);

  const files::GlyphImportPreview& Preview() const { return preview_; }

private:
  void Show();

  files::GlyphImportPreview preview_;
  QLabel* before_;
  QLabel* after_;
  QSpinBox* pixelSize_;
  QSpinBox* baseline_;
  QLabel* counts_;
  QDialogButtonBox* buttons_;
};

} // namespace karvel::ui
