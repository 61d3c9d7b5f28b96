#include "app/cli/FontImage.h"

#include "app/cli/OpenImage.h"

#include <ostream>

namespace karvel::cli {

bool OpenFontImage(const std::string& path, Io io, FontImage& image) {
  image.path = path;
  const firmware::AnalysisContext context = CommandContext({}, image.analysis);
  const fonts::LoadOutcome loaded =
      OpenImage(path, context, image.editor, image.document, image.analysis, &image.tables);
  if (!loaded.ok) {
    io.err << loaded.error << "\n";
    return false;
  }
  if (!image.analysis.Area.FontsFound) {
    io.err << "No font table was found in \"" << path << "\".\n";
    return false;
  }
  return true;
}

} // namespace karvel::cli
