/*
 * Builds the glyph tool tip from ICU lookups. UnicodeName asks u_charName for the standard name
 * and falls back to the extended one. CharacterText encodes the code point as UTF-8 with
 * U8_APPEND. GlyphToolTip joins the character, the hex code and the name with two spaces, dropping
 * the parts that came back empty. Both lookups return nothing for codes outside 0..0x10FFFF, so
 * for those the tip holds only the U+ code.
 */
#include "views/GlyphNames.h"

#include "core/NumberText.h"

#include <unicode/uchar.h>
#include <unicode/utf.h>
#include <unicode/utf8.h>

#include <array>

namespace karvel::views {
namespace {

bool IsCodePoint(std::int32_t code) {
  return code >= 0 && code <= 0x10FFFF;
}

// Uses a 128-byte buffer; any ICU error, or a length of zero, yields an empty string, which
// callers take as no name.
std::string IcuName(std::int32_t code, UCharNameChoice choice) {
  std::array<char, 128> name{};
  UErrorCode error = U_ZERO_ERROR;
  const std::int32_t length =
      u_charName(code, choice, name.data(), static_cast<std::int32_t>(name.size()), &error);
  if (U_FAILURE(error) || length <= 0) {
    return {};
  }
  return std::string(name.data(), static_cast<std::size_t>(length));
}

} // namespace

std::string UnicodeName(std::int32_t code) {
  if (!IsCodePoint(code)) {
    return {};
  }
  std::string name = IcuName(code, U_UNICODE_CHAR_NAME);
  // The extended lookup runs only when the plain one gave nothing.
  return name.empty() ? IcuName(code, U_EXTENDED_CHAR_NAME) : name;
}

std::string CharacterText(std::int32_t code) {
  if (!IsCodePoint(code) || U_IS_SURROGATE(code) || u_iscntrl(code)) {
    return {};
  }
  std::array<std::uint8_t, U8_MAX_LENGTH> bytes{};
  std::int32_t length = 0;
  UBool failed = false;
  // U8_APPEND advances length by the bytes it writes, never past U8_MAX_LENGTH, and sets failed
  // when the code cannot be encoded.
  U8_APPEND(bytes.data(), length, U8_MAX_LENGTH, code, failed);
  if (failed) {
    return {};
  }
  return std::string(bytes.begin(), bytes.begin() + length);
}

std::string GlyphToolTip(std::int32_t code) {
  const std::string character = CharacterText(code);
  std::string tip = character.empty() ? std::string() : character + "  ";
  // The hex code is always written, even for codes both lookups reject.
  tip += "U+" + core::CodeHex(static_cast<std::uint32_t>(code));
  const std::string name = UnicodeName(code);
  return name.empty() ? tip : tip + "  " + name;
}

} // namespace karvel::views
