/*
 * Checks that each firmware info finding gets its own label background, and that no finding keeps
 * the ordinary button face colour.
 */
#include "views/InfoLabelColor.h"
#include "views/WindowColors.h"

#include <gtest/gtest.h>

namespace karvel::views {
namespace {

TEST(InfoLabelColorTest, EachFindingHasItsBackground) {
  struct Case {
    firmware::InfoFinding finding;
    core::Color background;
  };
  const Case cases[] = {
      {firmware::InfoFinding::None, kButtonFace},
      {firmware::InfoFinding::FontsFound, 0xFFB0C0},
      {firmware::InfoFinding::DatabaseMatch, 0xFFC0C0},
      {firmware::InfoFinding::Plugin, 0xB0A090},
  };
  for (const Case& c : cases) {
    // The finding's number names the failing case in the output.
    EXPECT_EQ(InfoLabelBackground(c.finding), c.background) << static_cast<int>(c.finding);
  }
}

} // namespace
} // namespace karvel::views
