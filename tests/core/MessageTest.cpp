// Messages rendered in English from their catalogue wording, and the result of a call that
// can fail.

#include "core/MessageEnglish.h"
#include "core/Result.h"
#include "core/Translatable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using karvel::core::Count;
using karvel::core::EnglishText;
using karvel::core::Message;
using karvel::core::MessageId;
using karvel::core::Problem;
using karvel::core::Result;

// Each id pairs a context with the catalogue text; QT_TRANSLATE_NOOP only marks the text for
// extraction and yields it unchanged.
constexpr MessageId kCannotRead{"test", QT_TRANSLATE_NOOP("test", "Cannot read \"%1\": %2")};
constexpr MessageId kSwapped{"test", QT_TRANSLATE_NOOP("test", "%2 before %1, %2 again")};
constexpr MessageId kPlain{"test", QT_TRANSLATE_NOOP("test", "No changes found!")};
// For counted text the singular goes through QT_TRANSLATE_N_NOOP, and the English plural is given
// as a third field.
constexpr MessageId kGlyphs{"test", QT_TRANSLATE_N_NOOP("test", "%n glyph"), "%n glyphs"};
constexpr MessageId kImported{"test", QT_TRANSLATE_NOOP("test", "Imported %1, %2 cropped.")};
// Placeholders are %1 to %9. With one part, %10 renders as that part followed by 0, %9 has no part
// and stays, and a % before a space stays.
constexpr MessageId kTenParts{"test", QT_TRANSLATE_NOOP("test", "%1%9%10 100%")};

TEST(MessageTest, EnglishFillsPartsCountsAndNestedMessages) {
  struct Case {
    const char* what;
    std::function<Message()> message;
    std::string english;
  };
  const Case cases[] = {
      {"no parts", [] { return Message(kPlain); }, "No changes found!"},
      {"text and number",
       [] {
         return Message(kCannotRead, {"/tmp/a.bin", 42});
       },
       "Cannot read \"/tmp/a.bin\": 42"},
      {"parts in any order, repeated",
       [] {
         return Message(kSwapped, {"a", "b"});
       },
       "b before a, b again"},
      {"a part that looks like a place holder stays",
       [] {
         return Message(kCannotRead, {"a%2b", "gone"});
       },
       "Cannot read \"a%2b\": gone"},
      {"a missing part leaves its place holder", [] { return Message(kCannotRead, {"x"}); },
       "Cannot read \"x\": %2"},
      {"%1 is not %10; a lone % stays", [] { return Message(kTenParts, {"A"}); }, "A%9A0 100%"},
      {"singular for one", [] { return Message(kGlyphs, Count{1}); }, "1 glyph"},
      {"plural for zero", [] { return Message(kGlyphs, Count{0}); }, "0 glyphs"},
      {"plural for many", [] { return Message(kGlyphs, Count{21}); }, "21 glyphs"},
      {"plural for a negative count", [] { return Message(kGlyphs, Count{-1}); }, "-1 glyphs"},
      {"nested messages",
       [] {
         return Message(kImported, {Message(kGlyphs, Count{1}), Message(kGlyphs, Count{3})});
       },
       "Imported 1 glyph, 3 glyphs cropped."},
  };
  for (const Case& c : cases) {
    // EnglishText fills the parts into the English wording; a count picks the singular only for 1,
    // so 0 and -1 take the plural.
    EXPECT_EQ(EnglishText(c.message()), c.english) << c.what;
  }
}

TEST(MessageTest, ResultHoldsTheValueOrTheProblem) {
  const Result<int> value(7);
  ASSERT_TRUE(value.Ok());
  EXPECT_EQ(value.Value(), 7);

  // A Problem with an empty second field is a refusal, not a system failure, and the Result
  // converts to false.
  const Result<int> refused(Problem{Message(kPlain), {}});
  ASSERT_FALSE(refused);
  EXPECT_EQ(EnglishText(refused.Error().What), "No changes found!");
  EXPECT_FALSE(refused.Error().SystemFailed());

  // With the system text "No such file" the Problem reports SystemFailed; Result<> carries no
  // value and is Ok when default-built.
  const Result<> failed(Problem{Message(kCannotRead, {"a", "No such file"}), "No such file"});
  ASSERT_FALSE(failed.Ok());
  EXPECT_TRUE(failed.Error().SystemFailed());
  EXPECT_TRUE(Result<>().Ok());
}

} // namespace
