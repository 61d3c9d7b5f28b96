/*
 * Previews an import as two scaled sheet pictures side by side, the current glyphs and the
 * imported ones, with spin boxes for pixel size and baseline. Each spin box change goes to the
 * preview, and Show then reads the preview back: its values into the boxes, its import drawn as
 * the right picture, its report as text. The left picture is drawn once, in the constructor.
 */
#include "ui/GlyphImportDialog.h"

#include "ui/MessageText.h"
#include "ui/RasterImage.h"
#include "ui/WindowPlaces.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace karvel::ui {
namespace {

// Each preview shows the whole width of the set's sheet where a scale of 1 to 3 lets it fit
// this many pixels; wider sets scroll.
constexpr int kPreviewWidth = 540;

// Integer division picks the largest scale at which kSheetColumns cells of this width fit in the
// preview width less 17 pixels. For example, a quotient of 5 is cut to 3, and a quotient of 0 for
// a wide set is raised to 1 and then scrolls.
int PreviewScale(int width) {
  return std::clamp((kPreviewWidth - 17) / (files::kSheetColumns * width), 1, 3);
}

QLabel* PreviewLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// A titled, scrollable column holding one preview picture.
QWidget* PreviewColumn(const QString& title, QLabel* picture, QWidget* parent) {
  auto* column = new QWidget(parent);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(title, column));
  auto* scroll = new QScrollArea(column);
  scroll->setWidget(picture);
  // The minimum size follows the picture but stops near kPreviewWidth, so a wide sheet scrolls
  // inside its column rather than widening the dialog.
  scroll->setMinimumSize(std::min(picture->width(), kPreviewWidth) + 24, 260);
  layout->addWidget(scroll);
  return column;
}

} // namespace

GlyphImportDialog::GlyphImportDialog(files::GlyphImportPreview preview, const QString& fontName,
                                     QWidget* parent)
    : QDialog(parent), preview_(std::move(preview)), before_(PreviewLabel("beforeImage", this)),
      after_(PreviewLabel("afterImage", this)), pixelSize_(new QSpinBox(this)), baseline_(new QSpinBox(this)),
      counts_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this)) {
  setObjectName("glyphImportDialog");
  RememberPlace(*this, "GlyphImport");
  setWindowTitle(tr("Import glyphs from %1").arg(fontName));
  pixelSize_->setObjectName("pixelSizeSpin");
  pixelSize_->setRange(files::kMinFontPixelSize, files::kMaxFontPixelSize);
  baseline_->setObjectName("baselineSpin");
  // The baseline counts rows above it, from none up to the whole set height.
  baseline_->setRange(0, preview_.Set().Height);
  counts_->setObjectName("importCounts");
  counts_->setWordWrap(true);

  const files::GlyphImportPreview& shown = preview_;
  const fonts::GlyphSet& set = shown.Set();
  before_->setPixmap(QPixmap::fromImage(ToQImage(
      files::DrawGlyphSheet(shown.Current(), set.Width, set.Height, PreviewScale(set.Width)), palette())));
  before_->adjustSize();
  // The imported picture starts at the same size, so both columns get the same minimum size when
  // PreviewColumn reads the widths below.
  after_->resize(before_->size());

  auto* pictures = new QHBoxLayout;
  pictures->addWidget(PreviewColumn(tr("As they are"), before_, this));
  pictures->addWidget(PreviewColumn(tr("Imported"), after_, this));
  auto* settings = new QFormLayout;
  settings->addRow(tr("Pixel size"), pixelSize_);
  settings->addRow(tr("Rows above the baseline"), baseline_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(pictures);
  layout->addLayout(settings);
  layout->addWidget(counts_);
  layout->addWidget(buttons_);

  connect(pixelSize_, &QSpinBox::valueChanged, this, [this](int size) {
    preview_.SetPixelSize(size);
    Show();
  });
  connect(baseline_, &QSpinBox::valueChanged, this, [this](int rows) {
    preview_.SetBaseline(rows);
    Show();
  });
  // An Apply-role button emits clicked but not the box's accepted signal, so it is tied to accept
  // directly.
  connect(buttons_->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  Show();
}

void GlyphImportDialog::Show() {
  {
    // The signals are blocked so that writing the preview's values back, which may differ from
    // what was typed, does not emit valueChanged and run Show again.
    const QSignalBlocker sizeBlocker(pixelSize_);
    const QSignalBlocker baselineBlocker(baseline_);
    pixelSize_->setValue(preview_.PixelSize());
    baseline_->setValue(preview_.Baseline());
  }
  const files::GlyphImport& import = preview_.Import();
  const fonts::GlyphSet& set = preview_.Set();
  after_->setPixmap(
      QPixmap::fromImage(ToQImage(files::DrawPreviewSheet(import.Records, set.Width, set.Height,
                                                          preview_.Baseline(), PreviewScale(set.Width)),
                                  palette())));
  after_->adjustSize();
  counts_->setText(MessageText(preview_.Report()));
  // An import that would bring in no glyph cannot be applied.
  buttons_->button(QDialogButtonBox::Apply)->setEnabled(import.Imported > 0);
}

} // namespace karvel::ui
