#include "views/BlockCountText.h"

#include "core/MessageEnglish.h"

#include <gtest/gtest.h>

namespace karvel::views {
namespace {

TEST(BlockCountTextTest, TextOfEachStage) {
  using Stage = core::BlockCharCount::Stage;
  struct Case {
    core::BlockCharCount count;
    const char* text;
  };
  const Case cases[] = {
      {{}, "Chars : "},                                       // nothing counted yet: no leading blank
      {{Stage::Cleared, 12, true}, " Chars : "},              // a cleared count shows no number
      {{Stage::Counted, 1, true}, " Chars : 1  (01)"},        // two hexadecimal digits at least
      {{Stage::Counted, 255, true}, " Chars : 255  (FF)"},    // the most the block markers count
      {{Stage::Counted, 1000, true}, " Chars : 1000  (3E8)"}, // a set counts beyond
      {{Stage::Counted, 96, false}, " Chars : 96  (60)"},     // hidden, the text stays
  };
  for (const Case& c : cases) {
    EXPECT_EQ(core::EnglishText(BlockCountText(c.count)), c.text);
  }
}

} // namespace
} // namespace karvel::views
