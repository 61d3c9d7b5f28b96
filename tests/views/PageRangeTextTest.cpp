#include "views/PageRangeText.h"

#include <gtest/gtest.h>

namespace karvel::views {
namespace {

TEST(PageRangeTextTest, ShowsTheFirstAndLastOffsetOfThePage) {
  struct Case {
    const char* name;
    std::int32_t imageSize;
    std::int32_t pageStart;
    std::uint8_t width;
    const char* text;
  };
  const Case cases[] = {
      {"first page", 2112, 0, 8, "00000000 ... 0000019F"},
      {"last page", 2112, 1696, 8, "000006A0 ... 0000083F"},
      // A format change near the end leaves the page reaching past it; the text stops there.
      {"page past the end", 2112, 1696, 16, "000006A0 ... 0000083F"},
      {"image smaller than a page", 300, 0, 8, "00000000 ... 0000012B"},
  };
  for (const Case& c : cases) {
    core::EditorState state;
    state.ImageSize = c.imageSize;
    state.PageStart = c.pageStart;
    state.CharWidth = c.width;
    EXPECT_EQ(PageRangeText(state), c.text) << c.name;
  }
}

} // namespace
} // namespace karvel::views
