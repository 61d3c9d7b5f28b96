/*
 * Keeps a copy of the image as it was opened, compares ranges of the current image against it, and
 * builds an edit that writes the opened bytes back. RevertToOpenedEdit copies its slices when it
 * is built, so a later Open or Forget does not change what the edit writes.
 */
#include "files/OpenedImage.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace karvel::files {

bool OpenedImage::Differs(const core::Image& image, std::int64_t offset, std::int64_t length) const {
  // With nothing opened, or an empty range, there is no difference.
  if (!known_ || length <= 0) {
    return false;
  }
  const std::span<const std::uint8_t> now = image.Slice(offset, length);
  const std::span<const std::uint8_t> then = bytes_.Slice(offset, length);
  // An opened slice shorter than the current one, from a range past the opened file's end, counts
  // as differing.
  return now.size() != then.size() || !std::equal(now.begin(), now.end(), then.begin());
}

void OpenedImage::Opened(const core::Image& image) {
  bytes_ = core::Image(image.Bytes());
  known_ = true;
}

void OpenedImage::Forget() {
  bytes_ = core::Image();
  known_ = false;
}

Edit RevertToOpenedEdit(const OpenedImage& opened, std::span<const core::ByteRange> records) {
  // The edit keeps only the bytes it writes, not the whole opened image.
  std::vector<std::pair<std::int64_t, std::vector<std::uint8_t>>> writes;
  for (const core::ByteRange& record : records) {
    const std::span<const std::uint8_t> old = opened.Bytes().Slice(record.Offset, record.Length);
    // Records wholly past the opened file's end give empty slices and write nothing; a negative
    // offset is written from 0.
    if (!old.empty()) {
      writes.emplace_back(std::max<std::int64_t>(record.Offset, 0),
                          std::vector<std::uint8_t>(old.begin(), old.end()));
    }
  }
  return {"Revert to Opened",
          [writes = std::move(writes)](core::EditorState&, core::Document& document) {
            for (const auto& [offset, bytes] : writes) {
              document.Write(offset, bytes);
            }
          },
          core::CharSource::Image};
}

} // namespace karvel::files
