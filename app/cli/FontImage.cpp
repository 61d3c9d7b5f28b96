/*
 * Loads and analyses an image into the caller's ComparedImage for the comparing font commands,
 * writing the reason to io.err and returning false when loading fails or no font table is found.
 */
#include "app/cli/FontImage.h"

#include "app/cli/OpenImage.h"

#include "core/MessageEnglish.h"
#include "fonts/FontsMessages.h"

#include <ostream>

namespace karvel::cli {

bool OpenFontImage(const std::string& path, Io io, fonts::ComparedImage& image) {
  const fonts::LoadOutcome loaded = fonts::LoadComparedImage(path, CommandContext({}, image.Analysis), image);
  if (!loaded.ok) {
    io.err << loaded.error << "\n";
    return false;
  }
  if (!image.Analysis.Area.FontsFound) {
    io.err << core::EnglishText(core::Message(fonts::messages::NoFontTable, {path})) << ".\n";
    return false;
  }
  return true;
}

} // namespace karvel::cli
