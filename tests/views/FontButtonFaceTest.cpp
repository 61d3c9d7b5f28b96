#include "views/FontButtonFace.h"

#include <gtest/gtest.h>

namespace karvel::views {
namespace {

TEST(FontButtonFaceTest, OnlyTheButtonThatChoseTheFontIsBold) {
  struct Case {
    std::uint8_t slot;
    core::FontChoice choice;
    int boldButton; // 0: none
  };
  const Case cases[] = {
      {3, core::FontChoice::Button, 3},
      {3, core::FontChoice::Table, 0},    // a table click keeps the slot, not the bold face
      {255, core::FontChoice::Button, 0}, // no button selected
  };
  for (const Case& c : cases) {
    core::EditorState state;
    state.FontSlot = c.slot;
    state.LastFontChoice = c.choice;
    for (int k = 1; k <= core::kFontButtonCount; ++k) {
      EXPECT_EQ(FontButtonBold(state, k), k == c.boldButton) << int{c.slot} << " button " << k;
    }
  }
}

} // namespace
} // namespace karvel::views
