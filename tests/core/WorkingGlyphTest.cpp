#include "core/WorkingGlyph.h"

#include "core/SessionReset.h"

#include <gtest/gtest.h>

namespace karvel::core {
namespace {

// A glyph of the 8 x 12 format whose rightmost ink is in column 4: computed width 5, stored
// at offset 13 as the width byte, row 1 as 0x08.
TEST(WorkingGlyphTest, TakingAGlyphSetsTheWidthAndWritesOnlyWithAutoWrite) {
  struct Case {
    bool acw;
    bool autoWrite;
    std::uint8_t widthBits; // row 0 afterwards: the computed 5, or the 0 the glyph carried
    bool written;
  };
  const Case cases[] = {{true, false, 5, false}, {true, true, 5, true}, {false, true, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.acw) + std::to_string(c.autoWrite));
    Document doc;
    EditorState state;
    ReplaceImage(state, doc, Image(2112));
    state.CurOffset = 13;
    state.Flags.AcwCalculation = c.acw;
    state.Options.AutoWrite = c.autoWrite;
    CharMatrix glyph{};
    glyph[4][1] = 1;
    doc.BeginStep("Draw", {});
    TakeWorkingGlyph(state, doc, glyph);
    int row0 = 0;
    for (std::size_t k = 0; k < 8; ++k) {
      row0 = row0 * 2 + state.WorkingGlyph[k][0];
    }
    EXPECT_EQ(row0, c.widthBits);
    EXPECT_EQ(state.WorkingGlyph[4][1], 1);
    EXPECT_EQ(doc.Content().ByteAt(14), c.written ? 0x08 : 0x00);
    EXPECT_EQ(doc.Content().ByteAt(13), c.written ? c.widthBits : 0);
    // Settling the glyph again writes again exactly when AutoWrite is on.
    EXPECT_EQ(SettleWorkingGlyph(state, doc), c.written);
    doc.CommitStep({});
  }
}

} // namespace
} // namespace karvel::core
