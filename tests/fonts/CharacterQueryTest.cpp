#include "fonts/CharacterQuery.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace karvel::fonts {
namespace {

TEST(CharacterQueryTest, TakesACharacterOrItsCodePoint) {
  struct Case {
    std::string text;
    std::optional<std::int32_t> code;
  };
  const std::vector<Case> cases = {
      {"\xD0\x96", 0x0416}, // Ж typed
      {"U+0416", 0x0416},
      {"u+416", 0x0416},
      {"0416", 0x0416},
      {"  0416 ", 0x0416},
      {"41", 0x41},
      {"7", '7'}, // one character is itself, not U+0007
      {"A", 'A'},
      {" ", std::nullopt},
      {"\xF0\x9F\x98\x80", 0x1F600}, // a character beyond 16 bits
      {"10FFFF", 0x10FFFF},
      {"110000", std::nullopt},
      {"1234567", std::nullopt},
      {"U+", std::nullopt},
      {"U+-41", std::nullopt},
      {"-41", std::nullopt},
      {"+41", std::nullopt},
      {"04G6", std::nullopt},
      {"\xD0\x96\xD0\x96", std::nullopt}, // two characters are no code
      {"\xFF", std::nullopt},             // not UTF-8
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseCharacterQuery(c.text), c.code);
  }
}

} // namespace
} // namespace karvel::fonts
