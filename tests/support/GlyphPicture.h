#pragma once
// Glyphs of the pixel matrix written as pictures, one string per glyph row ('#' ink, '.'
// paper), so that a test states a glyph and its expected result as a reader would draw them.

#include "core/EditorState.h"
#include "core/GlyphGrid.h"

#include <cstdint>
#include <string>
#include <vector>

namespace karvel::testing {

using Picture = std::vector<std::string>;

// Rows 1..picture.size() from the picture, row 0 the width byte; other cells paper.
inline core::CharMatrix GlyphOf(std::uint8_t widthByte, const Picture& picture) {
  core::CharMatrix glyph{};
  core::SetWidthByte(glyph, widthByte);
  for (std::size_t r = 0; r < picture.size(); ++r) {
    for (std::size_t c = 0; c < picture[r].size(); ++c) {
      glyph[c][r + 1] = picture[r][c] == '#' ? 1 : 0;
    }
  }
  return glyph;
}

// Rows 1..rows of the glyph, columns 0..columns-1, as GlyphOf reads them.
inline Picture PictureOf(const core::CharMatrix& glyph, int columns, int rows) {
  Picture picture;
  for (int r = 1; r <= rows; ++r) {
    std::string line;
    for (int c = 0; c < columns; ++c) {
      line += glyph[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] == 1 ? '#' : '.';
    }
    picture.push_back(line);
  }
  return picture;
}

inline Picture PictureOf(const core::CharMatrix& glyph, core::GlyphGrid grid) {
  return PictureOf(glyph, grid.Columns, grid.Rows);
}

} // namespace karvel::testing
