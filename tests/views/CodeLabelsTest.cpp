/*
 * Checks that character codes become hex label strings for the Unicode pair, lead byte, trail byte
 * and position. With no codes, every label is blank spaces.
 */
#include "views/CodeLabels.h"

#include <gtest/gtest.h>

namespace karvel::views {
namespace {

TEST(CodeLabelsTest, CodesShowAsHexFields) {
  struct Case {
    fonts::CharCodes codes;
    CodeLabels labels;
  };
  const Case cases[] = {
      {{.Position = 5, .LeadByte = 0x95, .TrailByte = 0x41, .UnicodeHigh = 0, .UnicodeLow = 0x41},
       {"00 41", "95", "41", "5  (05)"}},
      {{.Position = 127, .LeadByte = 0, .TrailByte = 0x7F, .UnicodeHigh = 0x03, .UnicodeLow = 0x7F},
       {"03 7F", "??", "7F", "127  (7F)"}},
      {{.Position = -1, .LeadByte = 256, .TrailByte = 0, .UnicodeHigh = 0xE4, .UnicodeLow = 0},
       {"E4 00", "??", "00", "       "}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CodeLabelsOf(c.codes), c.labels) << c.labels.Position;
  }
}

TEST(CodeLabelsTest, NoCodesShowBlankLabels) {
  const CodeLabels blank = CodeLabelsOf(std::nullopt);
  EXPECT_EQ(blank, (CodeLabels{"     ", "  ", "  ", "  "}));
}

} // namespace
} // namespace karvel::views
