/*
 * Stores pixels row by row in one vector at index y * width + x. Pixel and SetPixel check
 * Contains, and area drawing goes through FillRect, which clips the rectangle before filling.
 * FrameRect draws four lines with HLine and VLine, which clip the fixed coordinate and the far end
 * and leave the rest to FillRect. StretchNearest reads through Pixel and writes through SetPixel
 * on the target.
 */
#include "core/Raster.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace karvel::core {

Raster::Raster(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {
  // A zero side makes both sides zero, so a 0 by 5 raster reports height 0 as well.
  if (width_ == 0 || height_ == 0) {
    width_ = height_ = 0;
    pixels_.clear();
  }
}

Color Raster::Pixel(int x, int y) const {
  if (!Contains(x, y)) {
    return 0;
  }
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

void Raster::SetPixel(int x, int y, Color color) {
  if (Contains(x, y)) {
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
        color;
  }
}

void Raster::Fill(Color color) {
  std::fill(pixels_.begin(), pixels_.end(), color);
}

void Raster::FillRect(int left, int top, int right, int bottom, Color color) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  // Clipping to 0 and to the size keeps the row iterator arithmetic below inside pixels_.
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  if (left >= right || top >= bottom) {
    return;
  }
  for (int y = top; y < bottom; ++y) {
    const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
    std::fill(row + left, row + right, color);
  }
}

void Raster::FrameRect(int left, int top, int right, int bottom, Color color) {
  if (right <= left || bottom <= top) {
    return;
  }
  // A rectangle one pixel high or wide draws its single row or column twice in the same colour.
  HLine(left, right - 1, top, color);
  HLine(left, right - 1, bottom - 1, color);
  VLine(left, top, bottom - 1, color);
  VLine(right - 1, top, bottom - 1, color);
}

void Raster::HLine(int x0, int x1, int y, Color color) {
  if (x0 > x1) {
    std::swap(x0, x1);
  }
  // Clip before widening so that extreme ends cannot overflow.
  if (y < 0 || y >= height_) {
    return;
  }
  // x1 is at most width_ - 1 after this, so x1 + 1 cannot overflow; FillRect clips the left end.
  x1 = std::min(x1, width_ - 1);
  FillRect(x0, y, x1 + 1, y + 1, color);
}

void Raster::VLine(int x, int y0, int y1, Color color) {
  if (y0 > y1) {
    std::swap(y0, y1);
  }
  if (x < 0 || x >= width_) {
    return;
  }
  y1 = std::min(y1, height_ - 1);
  FillRect(x, y0, x + 1, y1 + 1, color);
}

void Raster::StretchNearest(Raster& target) const {
  // An empty source leaves the target untouched.
  if (width_ == 0 || height_ == 0) {
    return;
  }
  const auto tw = static_cast<std::int64_t>(target.width_);
  const auto th = static_cast<std::int64_t>(target.height_);
  for (std::int64_t ty = 0; ty < th; ++ty) {
    // Maps each target row's centre back to the source: 4 source rows onto 8 target rows, target
    // row 3 gives 7 * 4 / 16 = 1.
    const auto sy = static_cast<int>((2 * ty + 1) * height_ / (2 * th));
    for (std::int64_t tx = 0; tx < tw; ++tx) {
      const auto sx = static_cast<int>((2 * tx + 1) * width_ / (2 * tw));
      target.SetPixel(static_cast<int>(tx), static_cast<int>(ty), Pixel(sx, sy));
    }
  }
}

} // namespace karvel::core
