/*
 * A separate window renders the typed text with the glyph sets of the session's current font row,
 * at the zoom from the spin box. Redraw reads the sets from the image, patches in the glyph being
 * edited, renders, keeps the Raster for copying and sets the status label. It runs on every text
 * or zoom change and on show, but on the session's history and redraw signals only while visible,
 * so a hidden window does no rendering.
 */
#include "ui/TextPreviewWindow.h"

#include "core/GlyphCodec.h"
#include "fonts/SetGlyphs.h"
#include "fonts/TextRender.h"
#include "ui/EditorSession.h"
#include "ui/MessageText.h"
#include "ui/RasterImage.h"
#include "ui/WindowPlaces.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace karvel::ui {

// picture_ gets no parent here; the scroll area takes ownership of it when it becomes the area's
// widget.
TextPreviewWindow::TextPreviewWindow(EditorSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), text_(new QPlainTextEdit(this)),
      zoom_(new QSpinBox(this)), missing_(new QLabel(this)), picture_(new QLabel),
      copy_(new QPushButton(this)) {
  setObjectName("textPreviewWindow");
  RememberPlace(*this, "TextPreview");
  setWindowTitle(tr("Text Preview"));
  text_->setObjectName("previewTextEdit");
  text_->setPlaceholderText(tr("Type text to see it in the selected font"));
  text_->setFixedHeight(80);
  zoom_->setObjectName("previewZoom");
  zoom_->setRange(1, kMaxZoom);
  zoom_->setValue(2);
  zoom_->setSuffix("x");
  missing_->setObjectName("previewMissing");
  picture_->setObjectName("previewPicture");
  picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  copy_->setObjectName("previewCopyButton");
  copy_->setText(tr("Copy image"));

  auto* scroll = new QScrollArea(this);
  scroll->setWidget(picture_);
  // Resizable, so the label fills the area and its top-left alignment keeps the picture in the
  // corner.
  scroll->setWidgetResizable(true);
  auto* controls = new QHBoxLayout;
  controls->addWidget(new QLabel(tr("Zoom"), this));
  controls->addWidget(zoom_);
  controls->addWidget(missing_, 1);
  controls->addWidget(copy_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addLayout(controls);
  layout->addWidget(scroll, 1);
  resize(520, 320);

  connect(text_, &QPlainTextEdit::textChanged, this, &TextPreviewWindow::Redraw);
  connect(zoom_, &QSpinBox::valueChanged, this, &TextPreviewWindow::Redraw);
  connect(copy_, &QPushButton::clicked, this, &TextPreviewWindow::CopyImage);
  // Every edit, stroke, undo and redo ends with a history change, after its glyph and byte
  // notices; selecting another font shows its first character and redraws everything.
  connect(&session_, &EditorSession::historyChanged, this, &TextPreviewWindow::RedrawIfShown);
  connect(&session_, &EditorSession::redrawAll, this, &TextPreviewWindow::RedrawIfShown);
}

void TextPreviewWindow::Redraw() {
  const std::vector<fonts::GlyphSet> sets =
      fonts::ReadFontSets(session_.Image(), session_.Analysis().Area, session_.Listing().FontRow);
  const std::u32string text = text_->toPlainText().toStdU32String();
  // The character on the canvas is drawn as it stands, strokes not yet written included.
  const core::EditorState& state = session_.State();
  // The patch stands in for the glyph at CurOffset during rendering, encoded from the editor state
  // rather than read from the image.
  const fonts::GlyphPatch patch{state.CurOffset, core::EncodeWorkingGlyph(state, session_.Image())};
  const fonts::RenderedText rendered = fonts::RenderText(session_.Image(), sets, text, zoom_->value(), patch);
  rendering_ = rendered.Picture;
  picture_->setPixmap(QPixmap::fromImage(ToQImage(rendering_, palette())));
  // TooLarge wins over the other notices; an empty set list means no font is selected, and
  // otherwise the label reports how many characters had no glyph.
  if (rendered.TooLarge) {
    missing_->setText(tr("The text is too long to show"));
  } else if (sets.empty()) {
    missing_->setText(tr("No font selected"));
  } else {
    missing_->setText(MessageText(fonts::MissingText(rendered.MissingCount)));
  }
  // A zero-size rendering disables the button; CopyImage checks again because it is public and can
  // be called directly.
  copy_->setEnabled(rendering_.Width() > 0 && rendering_.Height() > 0);
}

void TextPreviewWindow::CopyImage() {
  if (rendering_.Width() > 0 && rendering_.Height() > 0) {
    QApplication::clipboard()->setImage(ToQImage(rendering_, palette()));
  }
}

void TextPreviewWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Redraws after the base show, so changes made while hidden, which RedrawIfShown skipped, appear
  // at once.
  Redraw();
}

void TextPreviewWindow::RedrawIfShown() {
  if (isVisible()) {
    Redraw();
  }
}

} // namespace karvel::ui
