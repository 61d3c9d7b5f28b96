#include "views/WindowPlacement.h"

#include <gtest/gtest.h>

#include <climits>

namespace karvel::views {
namespace {

using core::WindowPlace;

// A 1280 x 800 screen whose free area ends above a 32-pixel panel, beside a second screen.
constexpr ScreenArea kLeft{0, 0, 1280, 768};
constexpr ScreenArea kRight{1280, 0, 1920, 1080};
constexpr FrameMargins kFrame{4, 28, 4, 4};

TEST(WindowPlacementTest, FitInAreaMovesInByTheLeastAndShrinksOnlyWhatIsTooLarge) {
  struct Case {
    const char* what;
    WindowPlace place;
    MinimumSize minimum;
    WindowPlace fitted;
  };
  const Case cases[] = {
      {"inside: unchanged", {100, 50, 560, 480}, {}, {100, 50, 560, 480}},
      {"touching every edge", {0, 0, 1272, 736}, {}, {0, 0, 1272, 736}},
      {"past the right edge: moved left", {767, 40, 560, 480}, {}, {712, 40, 560, 480}},
      {"past the bottom: moved up", {10, 500, 560, 480}, {}, {10, 256, 560, 480}},
      {"above and left of the screen", {-300, -20, 560, 480}, {}, {0, 0, 560, 480}},
      {"far away in both", {9000, 9000, 300, 200}, {}, {972, 536, 300, 200}},
      {"wider than the screen: shrunk", {50, 10, 1500, 300}, {200, 100}, {0, 10, 1272, 300}},
      {"taller than the screen: shrunk", {50, 10, 300, 900}, {200, 100}, {50, 0, 300, 736}},
      {"its minimum too large: top-left kept on screen", {-50, 500, 300, 900}, {300, 800}, {0, 0, 300, 800}},
      {"numbers at the ends of 32 bits", {INT_MAX, INT_MIN, INT_MAX, INT_MAX}, {10, 10}, {0, 0, 1272, 736}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitInArea(c.place, kFrame, kLeft, c.minimum), c.fitted) << c.what;
  }
  // On a second screen the same rules hold in its own coordinates.
  EXPECT_EQ(FitInArea({3100, -5, 400, 300}, kFrame, kRight, {}), (WindowPlace{2792, 0, 400, 300}));
}

TEST(WindowPlacementTest, AreaHoldingIsTheScreenWithMostOfTheFrame) {
  const std::vector<ScreenArea> screens{kLeft, kRight};
  EXPECT_EQ(AreaHolding({100, 100, 400, 300}, kFrame, screens), 0u);
  EXPECT_EQ(AreaHolding({1500, 100, 400, 300}, kFrame, screens), 1u);
  // Across the seam: more of it lies on the right.
  EXPECT_EQ(AreaHolding({1100, 100, 400, 300}, kFrame, screens), 1u);
  EXPECT_EQ(AreaHolding({1000, 100, 400, 300}, kFrame, screens), 0u);
  // On no screen (a screen since removed): the first.
  EXPECT_EQ(AreaHolding({5000, 5000, 400, 300}, kFrame, screens), 0u);
  EXPECT_EQ(AreaHolding({100, 100, 400, 300}, kFrame, {}), 0u);
}

} // namespace
} // namespace karvel::views
