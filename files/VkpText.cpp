#include "files/VkpText.h"

#include <algorithm>

namespace karvel::files {
namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

class LineWriter {
public:
  LineWriter(std::string& text, std::span<const std::uint8_t> disk, std::span<const std::uint8_t> image,
             bool safe)
      : text_(text), disk_(disk), image_(image), safe_(safe) {}

  void Line(std::int64_t offset, std::int64_t length) {
    char address[10];
    for (int i = 0; i < 8; ++i) {
      address[i] = kDigits[(static_cast<std::uint64_t>(offset) >> (28 - 4 * i)) & 0xF];
    }
    address[8] = ':';
    address[9] = ' ';
    text_.append(address, sizeof address);
    const auto at = static_cast<std::size_t>(offset);
    const auto count = static_cast<std::size_t>(length);
    if (safe_) {
      Hex(disk_.subspan(at, count));
      text_.push_back(' ');
    }
    Hex(image_.subspan(at, count));
    text_.append("\r\n");
  }

private:
  void Hex(std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t b : bytes) {
      const char pair[2] = {kDigits[b >> 4], kDigits[b & 0xF]};
      text_.append(pair, 2);
    }
  }

  std::string& text_;
  std::span<const std::uint8_t> disk_;
  std::span<const std::uint8_t> image_;
  bool safe_;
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

std::string BuildVkpLines(std::span<const std::uint8_t> disk, std::span<const std::uint8_t> image,
                          const std::vector<DiffRun>& runs, const VkpOptions& options) {
  std::string text;
  if (runs.empty()) {
    return text;
  }
  const std::int64_t align = std::max(options.Align, 1);
  LineWriter writer(text, disk, image, options.Safe);
  if (options.Smart) {
    std::int64_t changed = 0;
    for (const DiffRun& run : runs) {
      changed += run.Length;
    }
    const std::int64_t lines = changed / align + static_cast<std::int64_t>(runs.size());
    text.reserve(static_cast<std::size_t>(lines * 12 + changed * (options.Safe ? 4 : 2) + lines * 2));
    for (const DiffRun& run : runs) {
      // Lines are counted from the end of the run: only the first one may be short.
      std::int64_t first = run.Length % align;
      if (first == 0) {
        first = std::min(align, run.Length);
      }
      writer.Line(run.Offset, first);
      for (std::int64_t at = run.Offset + first; at < run.End(); at += align) {
        writer.Line(at, align);
      }
    }
  } else {
    const std::int64_t begin = runs.front().Offset;
    const std::int64_t end = runs.back().End();
    const std::int64_t lines = (end - begin + align - 1) / align;
    text.reserve(static_cast<std::size_t>(lines * 14 + (end - begin) * (options.Safe ? 4 : 2)));
    for (std::int64_t at = begin; at < end; at += align) {
      writer.Line(at, std::min(align, end - at));
    }
  }
  return text;
}

} // namespace karvel::files
