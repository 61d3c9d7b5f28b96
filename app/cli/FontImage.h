#pragma once
// An image opened for the font commands (render, diff-fonts, port): read and analysed as
// the editor opens it, and refused with a message when it cannot be read or holds no font
// table.

#include "app/cli/Commands.h"
#include "core/Document.h"
#include "core/EditorState.h"
#include "firmware/Analysis.h"
#include "fonts/FontTables.h"

#include <string>

namespace karvel::cli {

struct FontImage {
  std::string path;
  core::EditorState editor;
  core::Document document;
  firmware::Analysis analysis;
  fonts::FontTables tables;
};

// True when the image was read and its font table found; else the reason is written to
// io.err.
bool OpenFontImage(const std::string& path, Io io, FontImage& image);

} // namespace karvel::cli
