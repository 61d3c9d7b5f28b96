/*
 * Formats vkp patch text. BuildVkpHeader gives the comment lines. AppendVkpLines counts the lines
 * and bytes the runs need and has LineWriter resize the text once. It then fills that space
 * through a raw cursor, one "OFFSET: [OLD ]NEW" line at a time. Line writes without bounds checks,
 * so Size must count exactly the characters the following Line calls write.
 */
#include "files/VkpText.h"

#include <algorithm>

namespace karvel::files {
namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

// Writes the lines straight into text sized beforehand: a dense patch has hundreds of
// thousands of lines, and growing the string line by line would dominate its cost.
class LineWriter {
public:
  LineWriter(std::span<const std::uint8_t> disk, std::span<const std::uint8_t> image, bool safe)
      : disk_(disk), image_(image), safe_(safe) {}

  // Characters of lines holding `bytes` bytes in `lines` lines in all.
  std::size_t Size(std::int64_t lines, std::int64_t bytes) const {
    // Each line holds 8 offset digits, a colon and a space, a separating space with Safe, and CR
    // LF. Each byte costs 2 digits, or 4 with both old and new shown. For example, one Safe line
    // of 16 bytes takes 13 + 64 = 77 characters.
    const std::int64_t perLine = 8 + 2 + (safe_ ? 1 : 0) + 2;
    return static_cast<std::size_t>(lines * perLine + bytes * (safe_ ? 4 : 2));
  }
  void Start(std::string& text, std::size_t size) {
    const std::size_t at = text.size();
    text.resize(at + size);
    cursor_ = text.data() + at;
  }

  // The offset is written as exactly eight uppercase hex digits, top nibble first.
  void Line(std::int64_t offset, std::int64_t length) {
    for (int i = 0; i < 8; ++i) {
      *cursor_++ = kDigits[(static_cast<std::uint64_t>(offset) >> (28 - 4 * i)) & 0xF];
    }
    *cursor_++ = ':';
    *cursor_++ = ' ';
    const auto at = static_cast<std::size_t>(offset);
    const auto count = static_cast<std::size_t>(length);
    if (safe_) {
      Hex(disk_.subspan(at, count));
      *cursor_++ = ' ';
    }
    Hex(image_.subspan(at, count));
    *cursor_++ = '\r';
    *cursor_++ = '\n';
  }

private:
  void Hex(std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t b : bytes) {
      *cursor_++ = kDigits[b >> 4];
      *cursor_++ = kDigits[b & 0xF];
    }
  }

  std::span<const std::uint8_t> disk_;
  std::span<const std::uint8_t> image_;
  bool safe_;
  char* cursor_ = nullptr;
};

} // namespace

int ClampAlign(int align) {
  return std::clamp(align, kMinAlign, kMaxAlign);
}

std::string BuildVkpHeader(const VkpHeader& header) {
  std::string text = ";" + header.AppTitle + " build " + header.BuildNumber + " vkp export, " + header.Date +
                     " at " + header.Time + "\r\n";
  text += ";";
  text += kVkpNotice;
  text += "\r\n\r\n";
  if (header.FirmwareSummary) {
    text += ";" + *header.FirmwareSummary + "\r\n\r\n";
  }
  return text;
}

void AppendVkpLines(std::string& text, std::span<const std::uint8_t> disk,
                    std::span<const std::uint8_t> image, const std::vector<DiffRun>& runs,
                    const VkpOptions& options) {
  if (runs.empty()) {
    return;
  }
  // Guards the divisions below against zero or a negative align.
  const std::int64_t align = std::max(options.Align, 1);
  LineWriter writer(disk, image, options.Safe);
  if (options.Smart) {
    std::int64_t lines = 0;
    std::int64_t bytes = 0;
    for (const DiffRun& run : runs) {
      // Ceiling division: a run of 37 bytes with an align of 16 needs 3 lines.
      lines += (run.Length + align - 1) / align;
      bytes += run.Length;
    }
    writer.Start(text, writer.Size(lines, bytes));
    for (const DiffRun& run : runs) {
      // Lines are counted from the end of the run: only the first one may be short.
      std::int64_t first = run.Length % align;
      if (first == 0) {
        // Run length 37 with align 16 gives lines of 5, 16 and 16 bytes. A length that divides
        // evenly starts with a full line.
        first = std::min<std::int64_t>(align, run.Length);
      }
      writer.Line(run.Offset, first);
      for (std::int64_t at = run.Offset + first; at < run.End(); at += align) {
        writer.Line(at, align);
      }
    }
  } else {
    // Without Smart, one block runs from the first run's start to the last run's end, unchanged
    // bytes between runs included. Runs [10,12) and [40,42) with align 16 give two 16-byte lines,
    // at 10 and 26.
    const std::int64_t begin = runs.front().Offset;
    const std::int64_t end = runs.back().End();
    writer.Start(text, writer.Size((end - begin + align - 1) / align, end - begin));
    for (std::int64_t at = begin; at < end; at += align) {
      writer.Line(at, std::min(align, end - at));
    }
  }
}

} // namespace karvel::files
