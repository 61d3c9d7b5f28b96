#pragma once
// A small off-screen picture of 32-bit colours in the 0x00BBGGRR layout, drawn by plain
// code so that what a window shows can be computed and checked without a display.
// Every write is clipped to the picture; reads outside it give 0.

#include "core/Color.h"

#include <vector>

namespace karvel::core {

class Raster {
public:
  Raster() = default;
  // Negative sizes give an empty raster.
  Raster(int width, int height, Color fill = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  Color Pixel(int x, int y) const;
  const std::vector<Color>& Pixels() const { return pixels_; }

  void SetPixel(int x, int y, Color color);
  void Fill(Color color);
  // Fills the half-open rectangle [left, right) x [top, bottom).
  void FillRect(int left, int top, int right, int bottom, Color color);
  // Draws the one-pixel border of the half-open rectangle [left, right) x [top, bottom).
  void FrameRect(int left, int top, int right, int bottom, Color color);
  // Both end points are drawn; the ends may come in either order.
  void HLine(int x0, int x1, int y, Color color);
  void VLine(int x, int y0, int y1, Color color);
  // Scales this raster onto the whole of target, each target pixel taking the source pixel
  // its centre falls on.
  void StretchNearest(Raster& target) const;

private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

} // namespace karvel::core
