#pragma once
// How the glyph lists of the font tools show a glyph: its font, code and character as texts,
// and its record drawn as a whole sheet cell (width strip above the pixels), so that a
// difference beyond the width byte shows too.

#include "fonts/FontCompare.h"
#include "fonts/FontListing.h"

#include <QPalette>
#include <QPixmap>
#include <QString>

#include <cstdint>

namespace karvel::ui {

// "0041", "1F600".
QString GlyphCodeText(std::int32_t code);
// The character itself; empty for control codes.
QString GlyphCharacterText(std::int32_t code);
// "1 Normal".
QString FontRowText(const fonts::FontListing& tables, int row);

// How wide, about, the compare window draws one glyph.
inline constexpr int kLargeGlyphView = 150;

// The glyph of code at offset in the set setRow of side, zoomed to about across pixels; a null
// pixmap when the side lacks it (offset < 0 or no such set).
QPixmap GlyphCellPixmap(const fonts::FontSide& side, int setRow, std::int32_t code, std::int64_t offset,
                        const QPalette& palette, int across = kLargeGlyphView);

} // namespace karvel::ui
