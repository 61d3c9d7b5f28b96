#pragma once
// The state the font tables work on, built around a synthetic font image.

#include "core/EditorState.h"
#include "core/SessionReset.h"
#include "firmware/FontArea.h"
#include "fonts/FontContext.h"
#include "fonts/FontTables.h"
#include "fonts/FontViews.h"
#include "tests/support/FontImageBuilder.h"

#include <string>

namespace karvel::testing {

struct FontFixture {
  core::Document editorDoc;
  core::EditorState editor;
  firmware::FontArea area;
  fonts::FontTables tables;
  std::string family = "x55";
  core::Color info = core::kButtonFace;

  fonts::FontContext Ctx() {
    return fonts::FontContext{.editor = editor,
                              .image = editorDoc.Content(),
                              .area = area,
                              .tables = tables,
                              .platformFamily = family};
  }
  // Loads the image and runs discovery; true when fonts were found.
  bool Load(const FontImageBuilder& builder, std::int32_t baseShift = 0) {
    core::ReplaceImage(editor, editorDoc, builder.Build());
    auto ctx = Ctx();
    return fonts::DiscoverFonts(ctx, baseShift, info);
  }
};

} // namespace karvel::testing
