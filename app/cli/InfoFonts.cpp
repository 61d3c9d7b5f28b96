#include "app/cli/InfoFonts.h"

#include <ostream>

namespace karvel::cli {

void AddFontInfo(nlohmann::json& info, const core::EditorState& /*editor*/,
                 const firmware::Analysis& analysis) {
  info["fonts_found"] = analysis.Area.FontsFound;
}

void PrintFontInfo(std::ostream& out, const core::EditorState& /*editor*/,
                   const firmware::Analysis& analysis) {
  out << "Fonts found:      " << (analysis.Area.FontsFound ? "yes" : "no") << "\n";
}

} // namespace karvel::cli
