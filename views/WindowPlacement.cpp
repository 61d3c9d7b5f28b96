/*
 * Fits a remembered window place into a screen area one axis at a time: FitInArea runs FitSpan on
 * x and on y. AreaHolding ranks the areas by how much of the frame each one covers.
 */
#include "views/WindowPlacement.h"

#include <algorithm>
#include <cstdint>

namespace karvel::views {
namespace {

// One axis: the frame's start and inside length, fitted into [areaStart, areaStart + areaLength).
// 64 bits: remembered places come from a file and may hold any 32-bit number.
struct Span {
  std::int64_t Start;
  std::int64_t Inside;
};

Span FitSpan(Span span, std::int64_t before, std::int64_t after, std::int64_t areaStart,
             std::int64_t areaLength, std::int64_t minimum) {
  // room is the inside length the area leaves once the frame's margins are taken off.
  const std::int64_t room = areaLength - before - after;
  if (span.Inside > room) {
    // The minimum wins over the area, so a window may stay larger than room.
    span.Inside = std::max(room, minimum);
  }
  const std::int64_t outer = before + span.Inside + after;
  // The end is pulled in first and the start is clamped last, so an oversized frame keeps its
  // start in the area; with area 0..1000 and outer 316, a start of 900 moves to 684.
  span.Start = std::max(areaStart, std::min(span.Start, areaStart + areaLength - outer));
  return span;
}

std::int64_t Overlap(std::int64_t start, std::int64_t length, std::int64_t areaStart,
                     std::int64_t areaLength) {
  return std::max<std::int64_t>(0, std::min(start + length, areaStart + areaLength) -
                                       std::max(start, areaStart));
}

} // namespace

core::WindowPlace FitInArea(const core::WindowPlace& place, const FrameMargins& frame, const ScreenArea& area,
                            const MinimumSize& minimum) {
  const Span x = FitSpan({place.X, place.Width}, frame.Left, frame.Right, area.X, area.Width, minimum.Width);
  const Span y =
      FitSpan({place.Y, place.Height}, frame.Top, frame.Bottom, area.Y, area.Height, minimum.Height);
  return {static_cast<int>(x.Start), static_cast<int>(y.Start), static_cast<int>(x.Inside),
          static_cast<int>(y.Inside)};
}

std::size_t AreaHolding(const core::WindowPlace& place, const FrameMargins& frame,
                        const std::vector<ScreenArea>& areas) {
  const std::int64_t width = std::int64_t{frame.Left} + place.Width + frame.Right;
  const std::int64_t height = std::int64_t{frame.Top} + place.Height + frame.Bottom;
  std::size_t best = 0;
  std::int64_t most = 0;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const ScreenArea& a = areas[i];
    // Multiplying the overlaps on both axes gives the covered area; the strict > keeps the first
    // of equal areas, and no overlap or no areas leaves 0.
    const std::int64_t held = Overlap(place.X, width, a.X, a.Width) * Overlap(place.Y, height, a.Y, a.Height);
    if (held > most) {
      most = held;
      best = i;
    }
  }
  return best;
}

} // namespace karvel::views
