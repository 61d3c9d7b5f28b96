// Reading vkp patches: every item of the format with the bytes it gives, and the errors and
// warnings with the lines they name.

#include "files/VkpPatch.h"
#include "tests/files/VkpMessagePrint.h"

#include <gtest/gtest.h>

namespace karvel::files {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The address and the old and new bytes one record must give.
struct Expected {
  std::int64_t address;
  Bytes old;
  Bytes data;
};

// A patch text and the records it must read to, in order.
struct ItemCase {
  const char* what;
  std::string text;
  std::vector<Expected> records;
};

TEST(VkpPatchTest, EachItemGivesItsBytes) {
  // 0x numbers are stored low byte first, with an odd digit count taking a leading zero: 0x123
  // gives 23 01. The 0n width follows its bit count: nine digits give 0x103, stored as 03 01. A 0i
  // number's digit count picks its width: 1 to 3 digits make one byte, 5 two, 8 three, 10 four and
  // 20 eight, so 0i00256 gives 00 01. In '...' strings each character takes two bytes, low byte
  // first. A backslash at a line end joins the next line to the field or string. Offsets add to
  // later addresses until +0.
  const std::vector<ItemCase> cases = {
      {"byte pairs", "00000200: A1b2C3", {{0x200, {}, {0xA1, 0xB2, 0xC3}}}},
      {"old and new, 0x address", "0x200: 1122 A1A2", {{0x200, {0x11, 0x22}, {0xA1, 0xA2}}}},
      {"longer old", "200: 112233 A1", {{0x200, {0x11, 0x22, 0x33}, {0xA1}}}},
      {"0x little-endian", "200: 0x1234", {{0x200, {}, {0x34, 0x12}}}},
      {"0x leading zeros count", "200: 0x00AB", {{0x200, {}, {0xAB, 0x00}}}},
      {"0x odd digits", "200: 0x123", {{0x200, {}, {0x23, 0x01}}}},
      {"0x eight digits", "200: 0X12345678", {{0x200, {}, {0x78, 0x56, 0x34, 0x12}}}},
      {"0n", "200: 0n101", {{0x200, {}, {0x05}}}},
      {"0n nine digits", "200: 0n100000011", {{0x200, {}, {0x03, 0x01}}}},
      {"0i one byte", "200: 0i255", {{0x200, {}, {0xFF}}}},
      {"0i five digits", "200: 0i00256", {{0x200, {}, {0x00, 0x01}}}},
      {"0i signed", "200: 0i-1,0i+127,0i-128", {{0x200, {}, {0xFF, 0x7F, 0x80}}}},
      {"0i signed five digits", "200: 0i-00002", {{0x200, {}, {0xFE, 0xFF}}}},
      {"0i eight digits", "200: 0i16777215", {{0x200, {}, {0xFF, 0xFF, 0xFF}}}},
      {"0i ten digits", "200: 0i4294967295", {{0x200, {}, {0xFF, 0xFF, 0xFF, 0xFF}}}},
      {"0i twenty digits", "200: 0i18446744073709551615", {{0x200, {}, Bytes(8, 0xFF)}}},
      {"0i twenty digits signed", "200: 0i-09223372036854775808", {{0x200, {}, {0, 0, 0, 0, 0, 0, 0, 0x80}}}},
      {"windows-1251 string", "200: \"A\xC1\"", {{0x200, {}, {0x41, 0xC1}}}},
      {"UTF-16 string", "200: 'A\xC1'", {{0x200, {}, {0x41, 0x00, 0x11, 0x04}}}},
      {"escapes",
       R"(200: "\a\b\t\r\n\v\f\e\\\/\*\"\'\`\ ")",
       {{0x200, {}, {7, 8, 9, 13, 10, 11, 12, 0x1B, '\\', '/', '*', '"', '\'', '`', ' '}}}},
      {"hex and octal escapes", R"(200: "\x41\101\7\0")", {{0x200, {}, {0x41, 0x41, 0x07, 0x00}}}},
      {"wide escapes",
       R"(200: '\u0416\xFF\377\n')",
       {{0x200, {}, {0x16, 0x04, 0xFF, 0x00, 0xFF, 0x00, 0x0A, 0x00}}}},
      {"string continued", "200: \"ab\\\r\ncd\"", {{0x200, {}, {'a', 'b', 'c', 'd'}}}},
      {"items without and with commas",
       "200: AB0x12\"c\",0n1,'d'",
       {{0x200, {}, {0xAB, 0x12, 'c', 0x01, 'd', 0x00}}}},
      {"field continued",
       "200: AABB\\  \r\n   CCDD EEFF\\\nAABB",
       {{0x200, {0xAA, 0xBB, 0xCC, 0xDD}, {0xEE, 0xFF, 0xAA, 0xBB}}}},
      {"comments",
       "; head\r\n// slashes\r\n# hash\r\n200: AA ; tail\r\n201: BB // tail\r\n202: CC # tail",
       {{0x200, {}, {0xAA}}, {0x201, {}, {0xBB}}, {0x202, {}, {0xCC}}}},
      {"comments right after data",
       "8A3F28: AEC389A0 006006A0; \"!\"\r\n80: 06370026023E072DE5DBFFBD,98A663A8;   RamStby\r\n"
       "90: 0x12//c\r\n91: 0n1/*c*/\r\n92: 0i255#c\r\n93: \"s\";c\r\n94: AA/*c*/BB",
       {{0x8A3F28, {0xAE, 0xC3, 0x89, 0xA0}, {0x00, 0x60, 0x06, 0xA0}},
        {0x80,
         {},
         {0x06, 0x37, 0x00, 0x26, 0x02, 0x3E, 0x07, 0x2D, 0xE5, 0xDB, 0xFF, 0xBD, 0x98, 0xA6, 0x63, 0xA8}},
        {0x90, {}, {0x12}},
        {0x91, {}, {0x01}},
        {0x92, {}, {0xFF}},
        {0x93, {}, {'s'}},
        {0x94, {0xAA}, {0xBB}}}},
      {"block comments",
       "/* one\r\ntwo */ 200: AA /* between */ BB /**/\r\n/*x*/201:/*y*/CC",
       {{0x200, {0xAA}, {0xBB}}, {0x201, {}, {0xCC}}}},
      {"line ends LF and CR",
       "200: AA\n201: BB\r202: CC",
       {{0x200, {}, {0xAA}}, {0x201, {}, {0xBB}}, {0x202, {}, {0xCC}}}},
      {"offsets",
       "+100\n200: AA\n-0x50\n200: BB\n+0\n200: CC",
       {{0x300, {}, {0xAA}}, {0x1B0, {}, {0xBB}}, {0x200, {}, {0xCC}}}},
      {"old_equal_ff",
       "#pragma enable old_equal_ff\n200: AABB\n201: 11 22\n#pragma disable old_equal_ff\n202: CC",
       {{0x200, {0xFF, 0xFF}, {0xAA, 0xBB}}, {0x201, {0x11}, {0x22}}, {0x202, {}, {0xCC}}}},
      {"highest address", "FFFFFFFF: AA", {{0xFFFFFFFF, {}, {0xAA}}}},
  };
  for (const ItemCase& c : cases) {
    SCOPED_TRACE(c.what);
    const VkpPatch patch = ReadVkpPatch(c.text);
    // GoogleTest builds the message after << only when the check fails, so front() is reached only
    // when there is an error to show.
    EXPECT_TRUE(patch.Errors.empty()) << LineMessage(patch.Errors.front());
    EXPECT_TRUE(patch.Warnings.empty()) << LineMessage(patch.Warnings.front());
    // A wrong count stops the whole test, since comparing by index would then run past the end of
    // one of the vectors.
    ASSERT_EQ(patch.Records.size(), c.records.size());
    for (std::size_t i = 0; i < c.records.size(); ++i) {
      EXPECT_EQ(patch.Records[i].Address, c.records[i].address);
      EXPECT_EQ(patch.Records[i].Old, c.records[i].old);
      EXPECT_EQ(patch.Records[i].New, c.records[i].data);
    }
  }
}

// A patch text and every message, by line, it must give.
struct FaultCase {
  std::string text;
  std::vector<LineText> messages;
};

// Compares the errors or the warnings, chosen by errors, and requires the other kind to be empty.
void ExpectMessages(const std::vector<FaultCase>& cases, bool errors) {
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.text);
    const VkpPatch patch = ReadVkpPatch(c.text);
    EXPECT_EQ(English(errors ? patch.Errors : patch.Warnings), c.messages);
    EXPECT_TRUE((errors ? patch.Warnings : patch.Errors).empty());
  }
}

TEST(VkpPatchTest, ErrorsNameTheirLines) {
  // The 0i range follows the width its digit count sets: three digits allow 0 to 255 and +128 is
  // too big. The five-digit -32769 is outside two signed bytes. An offset of +10 moves FFFFFFF8
  // past FFFFFFFF, and -300 moves 200 below 0.
  ExpectMessages(
      {
          {"200: ABC", {{1, "odd number of hexadecimal digits"}}},
          {"\n200: 0x12XXXX", {{2, "placeholder instead of patch data"}}},
          {"200: AA ??", {{1, "placeholder instead of patch data"}}},
          {"200: 0xYYYY", {{1, "placeholder instead of patch data"}}},
          {"200: 0x", {{1, "0x takes 1 to 8 hexadecimal digits"}}},
          {"200: 0x123456789", {{1, "0x takes 1 to 8 hexadecimal digits"}}},
          {"200: 0n" + std::string(33, '1'), {{1, "0n takes 1 to 32 binary digits"}}},
          {"200: 0i1234", {{1, "0i takes 1 to 3, 5, 8, 10, 13, 15, 17 or 20 digits"}}},
          {"200: 0i256", {{1, "0i number out of the range of its 1 byte"}}},
          {"200: 0i+128", {{1, "0i number out of the range of its 1 byte"}}},
          {"200: 0i-00001 0i-32769", {{1, "0i number out of the range of its 2 bytes"}}},
          {"200: 0i99999999999999999999", {{1, "0i number out of the range of its 8 bytes"}}},
          {"200: AA BBCC", {{1, "old data shorter than new data"}}},
          {"200: AA BB CC", {{1, "more than two data fields"}}},
          {"200: ; nothing", {{1, "no data after the address"}}},
          {"200: \"\"", {{1, "no new data"}}},
          {"hello", {{1, "syntax error"}}},
          {"200 AA", {{1, "syntax error"}}},
          {"+10 AA\n+0", {{1, "syntax error"}}},
          {"100000000: AA", {{1, "address above FFFFFFFF"}}},
          // Too many digits without a colon are no address at all.
          {"01284BD0022822D1=FF284BD0022822D1", {{1, "syntax error"}}},
          {"+100000000", {{1, "offset above FFFFFFFF"}}},
          {"+100000000 AA", {{1, "syntax error"}}},
          {"+10\nFFFFFFF8: AA\n+0", {{2, "the offset puts the address past FFFFFFFF"}}},
          {"-300\n200: AA\n+0", {{2, "the offset puts the address below 0"}}},
          {"#pragma enable foo", {{1, "unknown pragma \"enable foo\""}}},
          {"#pragma once", {{1, "unknown pragma \"once\""}}},
          {"200: \"abc", {{1, "unclosed string"}}},
          {"200: \"a/*b\"", {{1, "unescaped /*, */ or // in a string"}}},
          {"200: \"a//b\"", {{1, "unescaped /*, */ or // in a string"}}},
          {R"(200: "\x80")", {{1, "\\x above 7E in a \"...\" string"}}},
          {R"(200: "\u0041")", {{1, "\\u only in '...' strings"}}},
          {R"(200: '\400')", {{1, "octal escape above 377"}}},
          {R"(200: "\q")", {{1, "unknown escape in a string"}}},
          // Reading goes on after an error: every fault is told, the sound records are kept.
          {"200: ZZ\r\n201: AA\r\n202: ABC\r\nbad",
           {{1, "placeholder instead of patch data"},
            {3, "odd number of hexadecimal digits"},
            {4, "syntax error"}}},
      },
      true);
  // The records at 200 and 202 are dropped with their errors and only 201 is kept.
  EXPECT_EQ(ReadVkpPatch("200: ZZ\n201: AA\n202: ABC").Records.size(), 1U);
}

TEST(VkpPatchTest, WarningsNameTheirLines) {
  ExpectMessages(
      {
          {"200: AA\n/* open\n201: BB", {{2, "unclosed /* comments out the rest of the file"}}},
          {"200: AA */\n", {{1, "*/ without /*"}}},
          {"#pragma enable undo", {{1, "pragma undo is already enabled"}}},
          {"#pragma disable old_equal_ff", {{1, "pragma old_equal_ff is already disabled"}}},
          {"#pragma disable undo\n200: AA\n#pragma disable warn_no_old_on_apply ; to the end",
           {{1, "pragma undo is still disabled at the end of the file"},
            {3, "pragma warn_no_old_on_apply is still disabled at the end of the file"}}},
          {"+10\n200: AA\n-20\n201: BB", {{3, "the offset is still in force at the end of the file"}}},
          {"#pragma enable old_equal_ff\n#pragma disable old_equal_ff\n+10\n+0", {}},
      },
      false);
  const VkpPatch open = ReadVkpPatch("200: AA\n/* open\n201: BB");
  // The record at 201 is inside the unclosed comment, so only the one at 200 is read.
  EXPECT_EQ(open.Records.size(), 1U);
}

TEST(VkpPatchTest, PragmasInForceGoWithEachRecord) {
  const VkpPatch patch = ReadVkpPatch("200: AA\n#pragma disable undo\n201: BB\n#pragma enable undo\n202: CC");
  ASSERT_EQ(patch.Records.size(), 3U);
  EXPECT_TRUE(patch.Records[0].Pragmas.Undo);
  EXPECT_FALSE(patch.Records[1].Pragmas.Undo);
  EXPECT_TRUE(patch.Records[2].Pragmas.Undo);
}

} // namespace
} // namespace karvel::files
