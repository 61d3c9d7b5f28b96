/*
 * Moves one character record between image bytes and a pixel matrix. DecodeGlyphRecord reads the
 * record at CurOffset, EncodeWorkingGlyph builds the record bytes from WorkingGlyph, and
 * WriteWorkingGlyph passes those bytes to the document. Both directions cover only the capped
 * columns and rows from EditorHelpers.
 */
#include "core/GlyphCodec.h"

#include "core/EditorHelpers.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace karvel::core {
namespace {

std::uint8_t Bit(std::uint8_t byte, int column) {
  // Bits run most significant first within each byte, so column 10 reads bit 5 of its byte.
  return (byte >> (7 - column % 8)) & 1u;
}

} // namespace

void ReadWorkingGlyph(EditorState& state, const Image& image) {
  DecodeGlyphRecord(state, image, state.WorkingGlyph);
}

void DecodeGlyphRecord(const EditorState& state, const Image& image, CharMatrix& matrix) {
  const std::int64_t offset = state.CurOffset;
  const int columns = GlyphColumns(state);
  const int rows = GlyphRows(state);
  const int bytesPerRow = state.BytesPerRow();

  const std::uint8_t width = image.ByteAt(offset);
  for (int c = 0; c < columns; ++c) {
    // The width byte has only 8 bits, so row 0 is 0 from column 8 on.
    matrix[static_cast<std::size_t>(c)][0] = c < 8 ? Bit(width, c) : 0;
  }
  for (int r = 1; r <= rows; ++r) {
    // Row r starts after the width byte and the r-1 earlier rows: at 16 wide, row 3 starts at
    // offset + 5.
    const std::int64_t rowStart = offset + 1 + static_cast<std::int64_t>(r - 1) * bytesPerRow;
    for (int c = 0; c < columns; ++c) {
      const int j = c / 8;
      // Columns past the BytesPerRow bytes read as paper: a width of 12 gives one byte per row, so
      // columns 8..11 come out 0.
      const std::uint8_t pixel = j < bytesPerRow ? Bit(image.ByteAt(rowStart + j), c) : 0;
      matrix[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = pixel;
    }
  }

  if (state.Flags.TrueCharImage && width < columns) {
    // A stored width of 0 clears every column.
    for (int c = width; c < columns; ++c) {
      auto& column = matrix[static_cast<std::size_t>(c)];
      std::fill(column.begin() + 1, column.end(), std::uint8_t{0});
    }
  }
}

std::vector<std::uint8_t> EncodeWorkingGlyph(const EditorState& state, const Image& image) {
  const std::int64_t offset = state.CurOffset;
  const int bytesPerRow = state.BytesPerRow();
  const int rows = GlyphRows(state);
  const auto& matrix = state.WorkingGlyph;

  // Start from the stored bytes so that a format reaching past the matrix (wider than 56 or
  // taller than 48) keeps the pixels the matrix cannot hold instead of zeroing them.
  std::vector<std::uint8_t> record(static_cast<std::size_t>(state.CharSize()));
  for (std::size_t i = 0; i < record.size(); ++i) {
    record[i] = image.ByteAt(offset + static_cast<std::int64_t>(i));
  }

  auto setBits = [&](std::uint8_t& byte, int firstColumn, int row) {
    for (int k = 0; k < 8; ++k) {
      const int c = firstColumn + k;
      // At 64 wide the eighth byte starts at column 56, so the loop breaks at once and that byte
      // keeps its stored bits.
      if (c >= kMatrixColumns) {
        break;
      }
      const std::uint8_t mask = static_cast<std::uint8_t>(0x80u >> k);
      const bool set = matrix[static_cast<std::size_t>(c)][static_cast<std::size_t>(row)] == 1;
      byte = static_cast<std::uint8_t>(set ? (byte | mask) : (byte & ~mask));
    }
  };

  setBits(record[0], 0, 0);
  for (int r = 1; r <= rows; ++r) {
    for (int j = 0; j < bytesPerRow; ++j) {
      setBits(record[static_cast<std::size_t>(1 + (r - 1) * bytesPerRow + j)], 8 * j, r);
    }
  }
  return record;
}

void WriteWorkingGlyph(const EditorState& state, Document& document) {
  document.Write(state.CurOffset, EncodeWorkingGlyph(state, document.Content()));
}

int ApplyAutoWidth(EditorState& state) {
  const int width = ComputedWidth(state);
  if (state.Flags.AcwCalculation) {
    for (int k = 0; k < 8; ++k) {
      // A width of 6 sets columns 5 and 6 of row 0, in the same bit order that Bit reads.
      state.WorkingGlyph[static_cast<std::size_t>(k)][0] = static_cast<std::uint8_t>((width >> (7 - k)) & 1);
    }
  }
  return width;
}

void ClearWorkingGlyph(EditorState& state) {
  state.WorkingGlyph = CharMatrix{};
}

} // namespace karvel::core
