#pragma once
// The state the font listing works on, built around a synthetic font image.

#include "core/EditorState.h"
#include "core/SessionReset.h"
#include "firmware/FontArea.h"
#include "fonts/DiscoveredFonts.h"
#include "fonts/FontContext.h"
#include "fonts/FontListing.h"
#include "fonts/FontTable.h"
#include "fonts/TableSelection.h"
#include "tests/support/FontImageBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace karvel::testing {

struct FontFixture {
  core::Document editorDoc;
  core::EditorState editor;
  firmware::FontArea area;
  fonts::FontListing listing;
  std::string family = "x55";

  fonts::FontContext Ctx() {
    return fonts::FontContext{.editor = editor,
                              .image = editorDoc.Content(),
                              .area = area,
                              .listing = listing,
                              .platformFamily = family};
  }
  // Loads the image and runs discovery; true when fonts were found.
  bool Load(const FontImageBuilder& builder, std::int32_t baseShift = 0) {
    core::ReplaceImage(editor, editorDoc, builder.Build());
    auto ctx = Ctx();
    return fonts::DiscoverFonts(ctx, baseShift) == firmware::DiscoveryOutcome::FontsFound;
  }
};

// One font with the given sets (plus a font before it where discovery needs one), loaded,
// discovered, with the fonts listed and the given font selected.
struct OneFont {
  FontFixture f;
  FontLayout layout;

  explicit OneFont(const FontSpec& font, const LayoutOptions& options = {}) {
    FontImageBuilder builder(0x800000);
    std::vector<FontSpec> fonts{font};
    if (font.Sets.empty() || font.Sets[0].First != 0x20 || font.Sets[0].Last != 0x7E ||
        font.Sets[0].WidthBytes != 2) {
      fonts.insert(fonts.begin(), FontSpec{16, {{0, 0x20, 0x7E, 2}}}); // the font discovery starts at
    }
    layout = builder.Layout(0x100000, fonts, options);
    EXPECT_TRUE(f.Load(builder));
    auto ctx = f.Ctx();
    fonts::ListFonts(ctx);
    fonts::ChooseFontRow(ctx, static_cast<int>(fonts.size()));
  }
  fonts::FontContext Ctx() { return f.Ctx(); }
  std::int64_t Glyphs(std::size_t set) const { return layout.GlyphOffset.back()[set]; }
};

inline std::vector<SetSpec> SetsAt(const std::vector<int>& bases) {
  std::vector<SetSpec> sets;
  for (int b : bases) {
    sets.push_back({b, 0, 0x7F, 1});
  }
  return sets;
}

} // namespace karvel::testing
