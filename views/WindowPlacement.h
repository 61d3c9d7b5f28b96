#pragma once
// Where a window goes on the desktop: wholly within one screen's free area, moved in by the
// least distance and shrunk only when it is larger than the area; and which screen holds a
// window's remembered place.

#include "core/Settings.h"

#include <cstddef>
#include <vector>

namespace karvel::views {

// A rectangle of the desktop: a screen's free area (without panels and docks).
struct ScreenArea {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
};

// The window's frame around its inside: title bar and borders.
struct FrameMargins {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

// The smallest inside the window accepts.
struct MinimumSize {
  int Width = 0;
  int Height = 0;
};

// place moved so that its frame lies wholly in area. A frame larger than the area is first
// shrunk to it, down to the window's minimum; what still does not fit keeps its top-left
// corner in the area, so that the title bar can be reached.
core::WindowPlace FitInArea(const core::WindowPlace& place, const FrameMargins& frame, const ScreenArea& area,
                            const MinimumSize& minimum);

// The index of the area that holds the most of place's frame; 0 when none holds any of it.
std::size_t AreaHolding(const core::WindowPlace& place, const FrameMargins& frame,
                        const std::vector<ScreenArea>& areas);

} // namespace karvel::views
