/*
 * Converts core colours and rasters into Qt colours and images, resolving system colours against a
 * palette.
 */
#include "ui/RasterImage.h"

namespace karvel::ui {
namespace {

constexpr core::Color kSystemColorFlag = 0x80000000;

// The indexes of the system colours the canvas and the map use.
QPalette::ColorRole RoleOfSystemColor(core::Color index) {
  switch (index) {
  case 0x0F: // button face
    return QPalette::Button;
  case 0x10: // button shadow
    return QPalette::Dark;
  case 0x14: // button highlight
    return QPalette::Light;
  case 0x05: // window background
    return QPalette::Base;
  case 0x08: // window text
    return QPalette::Text;
  default:
    // Any other index takes the palette's window colour.
    return QPalette::Window;
  }
}

} // namespace

QColor ToQColor(core::Color color, const QPalette& palette) {
  if ((color & kSystemColorFlag) != 0) {
    // Only the low byte selects the system colour; for example, 0x8000000F gives the palette's
    // Button colour.
    return palette.color(RoleOfSystemColor(color & 0xFF));
  }
  // Red is in the low byte: 0x0000FF00 gives pure green, and 0x000000FF gives pure red.
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

QImage ToQImage(const core::Raster& raster, const QPalette& palette) {
  QImage image(raster.Width(), raster.Height(), QImage::Format_RGB32);
  for (int y = 0; y < raster.Height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // The cache starts at colour 0, which converts to black, so it matches qRgb(0, 0, 0). ToQColor
    // runs only where the colour changes along a row.
    core::Color lastColor = 0;
    QRgb lastRgb = qRgb(0, 0, 0);
    for (int x = 0; x < raster.Width(); ++x) {
      const core::Color color = raster.Pixel(x, y);
      if (color != lastColor) {
        lastColor = color;
        lastRgb = ToQColor(color, palette).rgb();
      }
      line[x] = lastRgb;
    }
  }
  return image;
}

} // namespace karvel::ui
