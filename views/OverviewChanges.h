#pragma once
// Which overview cells a change of image bytes reaches, and which glyphs differ from the file
// as it was opened. The overview repaints only the cells a change notice names.

#include "core/Document.h"
#include "core/Image.h"
#include "files/OpenedImage.h"
#include "views/OverviewLayout.h"

#include <span>
#include <vector>

namespace karvel::views {

// The record of the cell: its offset and length in the image.
core::ByteRange CellRecord(const OverviewLayout& layout, int cell);
// The cells whose records overlap any of the ranges, in order.
std::vector<int> CellsTouching(const OverviewLayout& layout, std::span<const core::ByteRange> ranges);
// By cell: the glyph differs from the opened file.
std::vector<bool> CellsChangedSinceOpened(const OverviewLayout& layout, const core::Image& image,
                                          const files::OpenedImage& opened);
// Brings the marks of the given cells up to date.
void RefreshChangedMarks(std::vector<bool>& changed, const OverviewLayout& layout, const core::Image& image,
                         const files::OpenedImage& opened, std::span<const int> cells);

} // namespace karvel::views
