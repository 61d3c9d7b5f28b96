/*
 * Checks the font area labels. The summary text shows start, end and size in kilobytes. The count
 * label shows the fonts and character fonts, and a one-character indicator comes from the
 * LargelyUncovered figure. With no figures, every label is blank.
 */
#include "views/FontAreaLabels.h"

#include "core/MessageEnglish.h"

#include <gtest/gtest.h>

namespace karvel::views {
namespace {

TEST(FontAreaLabelsTest, LabelText) {
  // The start is right-aligned hex, and the end keeps at least six digits, so 0 shows as 000000.
  EXPECT_EQ(core::EnglishText(FontAreaText(0x10ABCD, 0x1234567, 42)),
            "Start  :         10ABCD\nEnd   :        1234567\n\nFonts size:       42 k");
  // A negative offset shows as its 32-bit two's complement.
  EXPECT_EQ(core::EnglishText(FontAreaText(-1, 0, 0)),
            "Start  :       FFFFFFFF\nEnd   :         000000\n\nFonts size:        0 k");
}

TEST(FontAreaLabelsTest, FiguresShowAsSummaryCountAndIndicator) {
  struct Case {
    bool uncovered;
    const char* indicator;
  };
  for (const Case c : {Case{false, " "}, Case{true, "!"}}) {
    const fonts::FontAreaFigures figures{.Start = 0x100000,
                                         .End = 0x100800,
                                         .Total = 0x800,
                                         .Kilobytes = 2,
                                         .FontCount = 4,
                                         .CharacterFonts = 3,
                                         .LargelyUncovered = c.uncovered};
    const FontAreaLabels labels = FontAreaLabelsOf(figures);
    // The summary shows the last byte, not End. For example, End 0x100800 becomes 0x1007FF, and
    // the size comes from Kilobytes, not Total.
    EXPECT_EQ(labels.Summary, FontAreaText(0x100000, 0x1007FF, 2));
    EXPECT_EQ(core::EnglishText(labels.FontCount), "4  Fonts   ( 3 char. )");
    // LargelyUncovered shows "!", otherwise a single blank.
    EXPECT_EQ(labels.Indicator, c.indicator);
  }
}

TEST(FontAreaLabelsTest, NoFiguresShowBlankLabels) {
  const FontAreaLabels labels = FontAreaLabelsOf(std::nullopt);
  EXPECT_EQ(core::EnglishText(labels.Summary), "   ");
  EXPECT_EQ(core::EnglishText(labels.FontCount), "    ");
  EXPECT_EQ(labels.Indicator, " ");
}

} // namespace
} // namespace karvel::views
