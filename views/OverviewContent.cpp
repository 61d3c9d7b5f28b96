/*
 * Reads every set of the font and keeps either all of them, each headed by its block name and its
 * first code in hex, or only the one whose row matches setRow. SetRows stays parallel to Sections,
 * so each section maps back to its table row.
 */
#include "views/OverviewContent.h"

#include "core/NumberText.h"
#include "fonts/CharSetNames.h"

namespace karvel::views {

OverviewContent ReadOverviewContent(const core::Image& image, const firmware::FontArea& area, int fontRow,
                                    int setRow) {
  OverviewContent content;
  for (fonts::GlyphSet& set : fonts::ReadFontSets(image, area, fontRow)) {
    if (setRow != 0 && set.Row != setRow) {
      continue;
    }
    const std::string heading = setRow != 0 ? std::string()
                                            : fonts::CharSetName(set.Base) + " (" +
                                                  core::CodeHex(static_cast<std::uint32_t>(set.Base)) + ")";
    content.Sections.push_back({heading, set.Width, set.Height, std::move(set.Glyphs)});
    content.SetRows.push_back(set.Row);
  }
  return content;
}

} // namespace karvel::views
