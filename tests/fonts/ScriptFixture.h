#pragma once
// The editor, analysis and font listing the script buttons and the font export work on,
// around a synthetic font image that discovery has analysed.

#include "core/EditorState.h"
#include "core/SessionReset.h"
#include "firmware/Analysis.h"
#include "fonts/DiscoveredFonts.h"
#include "fonts/FontContext.h"
#include "fonts/FontListing.h"
#include "tests/support/FontImageBuilder.h"

#include <string>
#include <vector>

namespace karvel::testing {

struct ScriptFixture {
  core::Document editorDoc;
  core::EditorState editor;
  firmware::Analysis analysis;
  fonts::FontListing listing;

  fonts::FontContext Ctx() {
    fonts::FontContext ctx{editor, editorDoc.Content(), analysis.Area, listing, analysis.Id.PlatformFamily};
    ctx.phoneModel = analysis.Id.PhoneModel;
    ctx.db = &analysis.Db;
    return ctx;
  }
  // Lays the fonts out in an 8 MiB image, discovers them and refreshes the views as an
  // identification does; false when discovery found nothing.
  bool Analyse(const std::vector<FontSpec>& fonts, const std::string& langCode = "eng") {
    FontImageBuilder builder(0x800000);
    layout = builder.Layout(0x100000, fonts);
    return Analyse(builder, langCode);
  }
  bool Analyse(const FontImageBuilder& builder, const std::string& langCode = "eng") {
    core::ReplaceImage(editor, editorDoc, builder.Build());
    analysis.Id.PlatformFamily = "x55";
    auto ctx = Ctx();
    if (fonts::DiscoverFonts(ctx, 0) != firmware::DiscoveryOutcome::FontsFound) {
      return false;
    }
    fonts::ListDiscoveredFonts(ctx, langCode);
    return true;
  }

  const core::FontButton& Button(int k) const { return editor.FontButtons[static_cast<std::size_t>(k)]; }
  // The six captions of the left (first = 1) or right (first = 7) column.
  std::vector<std::string> Captions(int first) const {
    std::vector<std::string> captions;
    for (int k = first; k < first + 6; ++k) {
      captions.push_back(Button(k).Caption);
    }
    return captions;
  }

  FontLayout layout;
};

} // namespace karvel::testing
