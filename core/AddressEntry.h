#pragma once
// The hexadecimal address field over the row-address column: which keys it takes, how an
// entered address is read, and the page jump on Enter.

#include "core/EditorState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace karvel::core {

// The field holds 8 characters; blanks stand for positions not typed yet.
constexpr int kAddressDigits = 8;

enum class AddressEntryResult {
  Ignored,  // empty text: nothing happens
  Padded,   // the text did not parse; its blanks became "0" and a second Enter may accept it
  Unparsed, // the text did not parse and held no blank to pad
  Jumped,   // the page now starts at the address
  Refused,  // the page would reach the end of the image; the page stays, the map is reset
};

// Queries
// Control characters (Backspace, Enter...) and hexadecimal digits pass; every other key is
// dropped.
bool MaskKeyAllowed(char32_t key);
// 1..8 hexadecimal digits and nothing else, or nothing.
std::optional<std::int64_t> ParseHexAddress(std::string_view text);

// Changes
// Enter in the address field. `text` is what the field shows; it is changed in place when
// the blanks are padded.
AddressEntryResult EnterAddress(EditorState& state, std::string& text);

} // namespace karvel::core
