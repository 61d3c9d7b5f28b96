#pragma once
// An image opened for the font commands (render, diff-fonts, port): read and analysed as
// the editor opens it, and refused with a message when it cannot be read or holds no font
// table.

#include "app/cli/Commands.h"
#include "fonts/ComparedImage.h"

#include <string>

namespace karvel::cli {

// True when the image was read and its font table found; else the reason is written to
// io.err.
bool OpenFontImage(const std::string& path, Io io, fonts::ComparedImage& image);

} // namespace karvel::cli
