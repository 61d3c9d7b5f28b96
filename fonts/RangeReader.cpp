/*
 * Decodes a font area's set maps, presence maps and range records, with every read going through
 * ptr_. A range whose First byte is 0xFF counts its characters from the presence map that its Last
 * field indexes.
 */
#include "fonts/RangeReader.h"

namespace karvel::fonts {

int RangeReader::CountSets(std::int64_t offset) const {
  int count = 0;
  for (int i = 0; i < kSetMapSize; ++i) {
    const std::uint8_t b = ptr_.ByteAt(offset + i);
    // A zero met before any set is counted as a set; once a set has been counted, a zero ends the
    // map.
    if (count > 0 && b == 0) {
      break;
    }
    if (b != 0xFF) {
      ++count;
    }
  }
  return count;
}

std::optional<std::int64_t> RangeReader::PresenceMap(std::int64_t index) const {
  if (area_.CharMapOffset == 0) {
    return std::nullopt;
  }
  return ptr_.OffsetIfValid(area_.CharMapOffset + 4 * index);
}

int RangeReader::CountSetChars(std::int64_t index) const {
  const std::optional<std::int64_t> m = PresenceMap(index);
  if (!m) {
    return 0;
  }
  int present = 0;
  for (int i = 0; i < kBlockSize; ++i) {
    present += ptr_.ByteAt(*m + i) != 0xFF ? 1 : 0;
  }
  return present;
}

int RangeReader::RangeCharCount(std::int64_t r) const {
  const int first = First(r);
  if (first == 0xFF) {
    return CountSetChars(Last(r));
  }
  return Last(r) - first + 1;
}

} // namespace karvel::fonts
