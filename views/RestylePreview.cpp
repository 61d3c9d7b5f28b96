/*
 * Turns an import plan into table rows and a stacked before/after sample picture. RestyleRows
 * pairs each planned font with its file name and the per-set counts from the import.
 * DrawRestylePreview renders the text from both images, font by font, and pastes the lines one
 * under another on a single sheet of paper.
 */
#include "views/RestylePreview.h"

#include "fonts/TextRender.h"

#include <algorithm>
#include <filesystem>

namespace karvel::views {

std::vector<RestyleRow> RestyleRows(std::span<const files::PlannedFont> plan,
                                    const files::FamilyImport& import,
                                    std::span<const files::FamilyFile> files) {
  std::vector<RestyleRow> rows;
  for (const files::PlannedFont& font : plan) {
    RestyleRow row{font.Font, font.Height, font.Name, {}, font.Source.PixelSize, font.Source.Fit, {}};
    // The file name is shown only when the source imports and its index lies within files;
    // otherwise File stays empty.
    if (font.Source.Imports() && font.Source.File < static_cast<int>(files.size())) {
      row.File =
          std::filesystem::path(files[static_cast<std::size_t>(font.Source.File)].Name).filename().string();
    }
    // Each import set for this font adds its counts, in the import's order.
    for (const files::FamilySetImport& set : import.Sets) {
      if (set.Font == font.Font) {
        row.Sets.push_back({set.Set.Row, set.Import.Imported, static_cast<int>(set.Import.Missing.size()),
                            set.Import.Cropped});
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

namespace {

void Paste(const core::Raster& from, core::Raster& to, int top) {
  for (int y = 0; y < from.Height(); ++y) {
    for (int x = 0; x < from.Width(); ++x) {
      to.SetPixel(x, top + y, from.Pixel(x, y));
    }
  }
}

} // namespace

core::Raster DrawRestylePreview(const core::Image& before, const core::Image& after,
                                const firmware::FontArea& area, std::span<const files::PlannedFont> plan,
                                std::u32string_view text, int scale) {
  std::vector<core::Raster> lines;
  int width = 1;
  int height = 0;
  for (const files::PlannedFont& font : plan) {
    for (const core::Image* image : {&before, &after}) {
      const std::vector<fonts::GlyphSet> sets = fonts::ReadFontSets(*image, area, font.Font);
      fonts::RenderedText rendered = fonts::RenderText(*image, sets, text, scale);
      // A font with no sets, or with text too large to render, still takes its height as a
      // one-pixel-wide paper strip, so every font keeps exactly two entries in lines.
      if (rendered.TooLarge || sets.empty()) {
        rendered.Picture = core::Raster(1, std::max(1, font.Height * scale), fonts::kTextPaper);
      }
      width = std::max(width, rendered.Picture.Width());
      height += rendered.Picture.Height();
      lines.push_back(std::move(rendered.Picture));
    }
    height += kRestyleGap * scale;
  }
  core::Raster picture(width, std::max(1, height), fonts::kTextPaper);
  int top = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Paste(lines[i], picture, top);
    // lines holds before, then after, for each font, so odd indices end a pair and take the gap,
    // matching the height counted above.
    top += lines[i].Height() + (i % 2 == 1 ? kRestyleGap * scale : 0);
  }
  return picture;
}

} // namespace karvel::views
