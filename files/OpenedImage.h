#pragma once
// The image's bytes as its file held them when it was opened, kept until the next Open: what
// tells a glyph changed since then, and what "Revert to Opened" puts back. Saving does not
// change it; a new image without a file has none.

#include "core/Document.h"
#include "core/Image.h"
#include "files/Edits.h"

#include <cstdint>
#include <span>

namespace karvel::files {

class OpenedImage {
public:
  // Queries
  bool Known() const { return known_; }
  const core::Image& Bytes() const { return bytes_; }
  // Bytes [offset, offset + length) of the image differ from the opened file's, or reach
  // past its end; false when no file was opened.
  bool Differs(const core::Image& image, std::int64_t offset, std::int64_t length) const;

  // Changes
  // The image as it was just read from its file.
  void Opened(const core::Image& image);
  void Forget();

private:
  core::Image bytes_;
  bool known_ = false;
};

// "Revert to Opened": the records (offset, length) as the opened file held them, as one
// step. Records or parts of them past the opened file's end stay as they are.
Edit RevertToOpenedEdit(const OpenedImage& opened, std::span<const core::ByteRange> records);

} // namespace karvel::files
