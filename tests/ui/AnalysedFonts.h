#pragma once
// A session holding an image whose font 1 (16 x 16) has ASCII, Latin-1 and Cyrillic
// 0x400..0x45F, font 2 ASCII and font 3 digits, analysed as Open would, with font 1 and its
// Cyrillic set selected.

#include "fonts/DiscoveredFonts.h"
#include "tests/support/FontImageBuilder.h"
#include "ui/EditorSession.h"

namespace karvel::testing {

// False when the fonts are not found.
inline bool ShowAnalysedFonts(ui::EditorSession& session) {
  FontImageBuilder builder(0x800000);
  builder.Layout(0x100000,
                 {FontSpec{16, {{0x0000, 0x20, 0x7E, 2}, {0x0080, 0x20, 0x7F, 2}, {0x0400, 0x00, 0x5F, 2}}},
                  FontSpec{13, {{0x0000, 0x20, 0x7E, 2}}}, FontSpec{8, {{0x0000, 0x30, 0x3A, 1}}}});
  session.ReplaceImage(builder.Build());
  session.Analysis().Id.PlatformFamily = "x55";
  auto ctx = session.MakeFontContext();
  if (fonts::DiscoverFonts(ctx, 0) != firmware::DiscoveryOutcome::FontsFound) {
    return false;
  }
  fonts::ListDiscoveredFonts(ctx, "eng");
  session.Listing().FontRow = 1;
  session.Listing().SetRow = 3;
  session.ShowCurrentChar();
  return true;
}

} // namespace karvel::testing
