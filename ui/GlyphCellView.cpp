/*
 * Gives the font tools' glyph lists the display texts for a glyph's code and character, and draws
 * its record as a zoomed pixmap. For the pixmap it finds the set by row, reads the record at the
 * offset and draws one sheet cell.
 */
#include "ui/GlyphCellView.h"

#include "core/NumberText.h"
#include "files/GlyphSheet.h"
#include "ui/ModelText.h"
#include "ui/RasterImage.h"

#include <algorithm>

namespace karvel::ui {

QString GlyphCodeText(std::int32_t code) {
  return QString::fromStdString(core::CodeHex(static_cast<std::uint32_t>(code)));
}

QString GlyphCharacterText(std::int32_t code) {
  // C0 controls, DEL and 0x80 to 0x9F give no text; negative codes fall into the first test.
  if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
    return {};
  }
  const char32_t c = static_cast<char32_t>(code);
  return QString::fromUcs4(&c, 1);
}

QString FontRowText(const fonts::FontListing& tables, int row) {
  return QString::number(row) + " " + ModelText(tables.FontName(row));
}

QPixmap GlyphCellPixmap(const fonts::FontSide& side, int setRow, std::int32_t code, std::int64_t offset,
                        const QPalette& palette, int across) {
  const auto set = std::ranges::find(side.Sets, setRow, &fonts::GlyphSet::Row);
  if (offset < 0 || set == side.Sets.end()) {
    return {};
  }
  const fonts::GlyphRecord glyph = fonts::ReadGlyph(*side.Image, *set, {code, offset});
  // Example: across 150, width 8 and height 16 give 150 / max(8, 17) = 8; the clamp keeps the
  // scale between 1 and 8.
  const int scale = std::clamp(across / std::max(set->Width, set->Height + 1), 1, 8);
  return QPixmap::fromImage(ToQImage(files::DrawGlyphCell(glyph, set->Width, set->Height, scale), palette));
}

} // namespace karvel::ui
