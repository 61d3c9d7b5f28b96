#pragma once
// The whole-glyph transforms as edits: of the glyph being edited, or of chosen glyphs of a
// set, each one step labelled with the transform ("Flip horizontally").

#include "core/Document.h"
#include "core/TransformOp.h"
#include "files/Edits.h"
#include "fonts/SetGlyphs.h"

#include <cstdint>
#include <span>
#include <vector>

namespace karvel::files {

// Transforms the glyphs of the set whose codes are listed (each once, codes the set lacks
// skipped) in the image, inside the step the caller opened; gives how many glyphs changed.
int TransformSetGlyphs(core::Document& document, const fonts::GlyphSet& set,
                       std::span<const std::int32_t> codes, const core::TransformOp& op);

// The glyph being edited, with its unwritten strokes: transformed, then the automatic width
// and, with AutoWrite, the write, as after a roll.
Edit TransformGlyphEdit(const core::TransformOp& op);
// Glyphs of one set, by code.
struct SetCodes {
  fonts::GlyphSet Set;
  std::vector<std::int32_t> Codes;
};

// The listed glyphs of the sets, written into the image as one step; changed (when given)
// receives how many glyphs changed.
Edit TransformSetsEdit(std::vector<SetCodes> picks, const core::TransformOp& op, int* changed = nullptr);
Edit TransformSetEdit(fonts::GlyphSet set, std::vector<std::int32_t> codes, const core::TransformOp& op,
                      int* changed = nullptr);

} // namespace karvel::files
