#pragma once
// The map's address label: where the page shown starts and ends.

#include "core/EditorState.h"

#include <string>

namespace karvel::views {

// The first and last offset of the page, "0000019F"-style, joined by " ... "; the last stops
// at the image's end.
std::string PageRangeText(const core::EditorState& state);

} // namespace karvel::views
