#pragma once
// Turns a raster drawn by the core into what Qt paints: 0x00BBGGRR colours become RGB, and
// the system colour values (0x80000000 and an index) take the colours of the palette.

#include "core/Raster.h"

#include <QColor>
#include <QImage>
#include <QPalette>

namespace karvel::ui {

QColor ToQColor(core::Color color, const QPalette& palette);
QImage ToQImage(const core::Raster& raster, const QPalette& palette);

} // namespace karvel::ui
