#pragma once
// Converts between one character record in the image and the pixel matrix WorkingGlyph. A
// record is a width byte followed by CharHeight rows of BytesPerRow bytes, the leftmost
// pixel in the most significant bit; the width byte is row 0 of the matrix.
//
// Bytes of a record that lie past the end of the image read as 0 and are never written.

#include "core/Document.h"
#include "core/EditorState.h"
#include "core/Image.h"

#include <cstdint>
#include <vector>

namespace karvel::core {

// Decodes the record at CurOffset into WorkingGlyph. Columns at or beyond CharWidth and rows
// beyond CharHeight keep what they held; with TrueCharImage the columns from the stored
// width on are cleared in all glyph rows 1..48.
void ReadWorkingGlyph(EditorState& state, const Image& image);
// The same decoding into matrix instead of WorkingGlyph; cells outside the format keep theirs.
void DecodeGlyphRecord(const EditorState& state, const Image& image, CharMatrix& matrix);

// The CharSize bytes WorkingGlyph encodes to at CurOffset: what WriteWorkingGlyph would write.
std::vector<std::uint8_t> EncodeWorkingGlyph(const EditorState& state, const Image& image);
// Encodes WorkingGlyph into the CharSize bytes of the record at CurOffset, through the document
// so that the write joins its open step.
void WriteWorkingGlyph(const EditorState& state, Document& document);

// Returns ComputedWidth; with AcwCalculation also stores it in row 0, so that the next
// write makes it the width byte.
int ApplyAutoWidth(EditorState& state);

// Sets every pixel of WorkingGlyph, row 0 included, to 0.
void ClearWorkingGlyph(EditorState& state);

} // namespace karvel::core
