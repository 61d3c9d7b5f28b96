/*
 * Turns typed text into a code point. The text is trimmed of spaces and tabs and must be valid
 * UTF-8. If it decodes to exactly one character, that character is the answer. Otherwise the text,
 * without an optional "U+" or "u+", is read as one to six hex digits up to 0x10FFFF.
 */
#include "fonts/CharacterQuery.h"

#include "firmware/TextDecoding.h"

#include <charconv>

namespace karvel::fonts {
namespace {

constexpr std::int32_t kLastCodePoint = 0x10FFFF;

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) {
    return {};
  }
  // A non-blank character exists here, so find_last_not_of finds one too: for "  ab " first is 2,
  // last is 3, giving "ab".
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<std::int32_t> HexCodePoint(std::string_view digits) {
  std::int32_t value = 0;
  const char* end = digits.data() + digits.size();
  // More than six digits is refused before parsing, so "0000416" fails even though its value fits.
  if (digits.empty() || digits.size() > 6) {
    return std::nullopt;
  }
  const auto [ptr, error] = std::from_chars(digits.data(), end, value, 16);
  // ptr != end rejects trailing non-hex text such as "41G"; "110000" parses but lies above the
  // last code point.
  if (error != std::errc{} || ptr != end || value > kLastCodePoint) {
    return std::nullopt;
  }
  return value;
}

} // namespace

std::optional<std::int32_t> ParseCharacterQuery(std::string_view text) {
  text = Trimmed(text);
  if (text.empty() || !firmware::IsValidUtf8(text)) {
    return std::nullopt;
  }
  const std::u32string characters = firmware::DecodeUtf8(text);
  // Decoding counts characters, not bytes, so the two-byte "Ж" comes out here as one character.
  if (characters.size() == 1) {
    return static_cast<std::int32_t>(characters.front());
  }
  // The size test leaves a bare "U+" whole, so the text is never emptied and text.front() below
  // always has a character.
  if (text.size() > 2 && (text[0] == 'U' || text[0] == 'u') && text[1] == '+') {
    text.remove_prefix(2);
  }
  // from_chars would take a sign; a code point has none.
  if (text.front() == '-' || text.front() == '+') {
    return std::nullopt;
  }
  return HexCodePoint(text);
}

} // namespace karvel::fonts
