#pragma once
// One data field of a vkp record: a run of items with no blank between them, optionally
// parted by commas, that a backslash at a line end continues on the next line. Items are
// hexadecimal byte pairs, little-endian numbers (0x hexadecimal, 0n binary, 0i decimal) and
// strings ("..." windows-1251, '...' UTF-16LE).

#include "files/VkpCursor.h"
#include "files/VkpPatch.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace karvel::files {

struct DataField {
  std::vector<std::uint8_t> Bytes;
  std::optional<VkpMessage> Error; // the first fault, where it stands; Bytes then mean nothing
};

// Reads the field at the cursor up to the blank, line end or comment after it.
DataField ReadDataField(VkpCursor& cursor);

} // namespace karvel::files
