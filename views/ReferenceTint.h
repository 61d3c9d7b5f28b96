#pragma once
// The reference glyph under the canvas: a light tint on the paper cells where the reference
// has ink, so that the glyph being drawn can be aligned to it. Cells with ink keep their
// colour; the width row is left alone.

#include "core/EditorState.h"
#include "core/Raster.h"
#include "fonts/ReferenceGlyph.h"

namespace karvel::views {

constexpr core::Color kReferenceTint = 0xE8C8A0;

// The glyph cells (column, row 1..) where the tint shows: the reference's ink within both
// formats, on cells of WorkingGlyph that are paper.
bool TintsCell(const core::EditorState& state, const fonts::ReferenceGlyph& reference, int column, int row);
// Paints the tint over the canvas the cells are drawn on.
void DrawReferenceTint(core::Raster& canvas, const core::EditorState& state,
                       const fonts::ReferenceGlyph& reference);

} // namespace karvel::views
