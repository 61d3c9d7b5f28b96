/*
 * Reads the address field's text as hexadecimal and turns Enter into a page jump. ParseHexAddress
 * takes 1 to 8 digits. When that fails, EnterAddress pads the text's blanks with zeros for a
 * second Enter. Otherwise it moves PageStart if the page still fits in the image, and calls
 * ResetMap whether or not it jumped.
 */
#include "core/AddressEntry.h"

#include "core/Navigation.h"

#include <algorithm>

namespace karvel::core {
namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  return -1;
}

} // namespace

bool MaskKeyAllowed(char32_t key) {
  return key < 32 || (key >= '0' && key <= '9') || (key >= 'A' && key <= 'F') || (key >= 'a' && key <= 'f');
}

// Eight digits reach at most FFFFFFFF, which the 64-bit value holds without overflow.
std::optional<std::int64_t> ParseHexAddress(std::string_view text) {
  if (text.empty() || text.size() > kAddressDigits) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  for (char c : text) {
    const int digit = HexDigitValue(c);
    if (digit < 0) {
      return std::nullopt;
    }
    value = value * 16 + digit;
  }
  return value;
}

AddressEntryResult EnterAddress(EditorState& state, std::string& text) {
  if (text.empty()) {
    return AddressEntryResult::Ignored;
  }
  const auto address = ParseHexAddress(text);
  if (!address) {
    if (text.find(' ') == std::string::npos) {
      return AddressEntryResult::Unparsed;
    }
    std::replace(text.begin(), text.end(), ' ', '0');
    return AddressEntryResult::Padded;
  }
  // The address is read as a full unsigned number, so FFFFFFFF is far past the end rather
  // than -1.
  AddressEntryResult result = AddressEntryResult::Refused;
  // Example: with a page size of 0x100 and an image of 0x1000 bytes, 0xF00 is refused because
  // 0x100 + 0xF00 is not below 0x1000, while 0xEFF jumps.
  if (*address >= 0 && state.PageSize() + *address < state.ImageSize) {
    state.PageStart = static_cast<std::int32_t>(*address);
    result = AddressEntryResult::Jumped;
  }
  ResetMap(state);
  return result;
}

} // namespace karvel::core
