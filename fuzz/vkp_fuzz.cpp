// Fuzzing of the vkp export: a file and an image of different lengths, every option. The
// patch text is then applied to the file's bytes as a flashing tool would, and must turn them
// into the image wherever both have bytes; with Safe every old byte must be the file's.
//
//   U8  bits 0-2 Smart, Safe, firmware line; bit 3 raw buffers; bit 4 also through the file
//       on disk and the export window's commands
//   U16 Align, signed
//   U16 file length (built buffers) or split point (raw buffers)
//   U16 image length minus file length, signed (built buffers)
//   U8  length of the pattern that fills the file (built buffers)
//   the rest: raw buffers: file bytes then image bytes; built buffers: the pattern, then
//   changes of the image as (U16 offset, U8 value)
#include "fuzz/FuzzInput.h"
#include "fuzz/ScratchFile.h"

#include "files/VkpExport.h"
#include "files/VkpWindowState.h"

#include <algorithm>
#include <string_view>

namespace karvel::fuzzing {
namespace {

using Bytes = std::vector<std::uint8_t>;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

void Check(bool condition) {
  if (!condition) {
    __builtin_trap();
  }
}

Bytes ParseHex(std::string_view hex) {
  Check(hex.size() % 2 == 0 && !hex.empty());
  Bytes bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = HexDigit(hex[i]);
    const int lo = HexDigit(hex[i + 1]);
    Check(hi >= 0 && lo >= 0);
    bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
  }
  return bytes;
}

// Applies every patch line of text to disk and checks the result against image.
void Verify(const files::VkpResult& result, const Bytes& disk, const Bytes& image,
            const files::VkpOptions& options) {
  const std::size_t common = std::min(disk.size(), image.size());
  const bool differ =
      !std::equal(disk.begin(), disk.begin() + static_cast<std::ptrdiff_t>(common), image.begin());
  Check(result.Align == files::ClampAlign(options.Align));
  if (!differ) {
    Check(result.Status == files::VkpStatus::NoChanges && result.Text.empty());
    return;
  }
  Check(result.Status == files::VkpStatus::Changes);
  Bytes patched(disk.begin(), disk.begin() + static_cast<std::ptrdiff_t>(common));
  std::string_view text = result.Text;
  while (!text.empty()) {
    const std::size_t end = text.find("\r\n");
    Check(end != std::string_view::npos);
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 2);
    if (line.empty() || line.front() == ';') {
      continue;
    }
    Check(line.size() > 10 && line.substr(8, 2) == ": ");
    std::uint32_t offset = 0;
    for (char c : line.substr(0, 8)) {
      const int digit = HexDigit(c);
      Check(digit >= 0);
      offset = offset * 16 + static_cast<std::uint32_t>(digit);
    }
    const std::string_view fields = line.substr(10);
    const std::size_t space = fields.find(' ');
    Check(options.Safe == (space != std::string_view::npos));
    const Bytes now = ParseHex(options.Safe ? fields.substr(space + 1) : fields);
    Check(now.size() <= static_cast<std::size_t>(result.Align) && offset + now.size() <= common);
    if (options.Safe) {
      const Bytes old = ParseHex(fields.substr(0, space));
      Check(old.size() == now.size() && std::equal(old.begin(), old.end(), disk.begin() + offset));
    }
    std::copy(now.begin(), now.end(), patched.begin() + offset);
  }
  Check(std::equal(patched.begin(), patched.end(), image.begin()));
}

} // namespace

void Run(FuzzInput& in) {
  const std::uint8_t flags = in.U8();
  files::VkpOptions options;
  options.Smart = (flags & 1) != 0;
  options.Safe = (flags & 2) != 0;
  options.Align = static_cast<std::int16_t>(in.U16());
  files::VkpHeader header{"KARVEL 1.0", "001", "12.12.2026", "23:59:59", std::nullopt};
  if ((flags & 4) != 0) {
    header.FirmwareSummary = "SIEMENS C65, lg6, fw:50";
  }

  const std::uint16_t length = in.U16();
  const auto delta = static_cast<std::int16_t>(in.U16());
  Bytes disk;
  Bytes image;
  if ((flags & 8) != 0) {
    const auto rest = in.Rest();
    const std::size_t split = std::min<std::size_t>(length, rest.size());
    disk.assign(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(split));
    image.assign(rest.begin() + static_cast<std::ptrdiff_t>(split), rest.end());
  } else {
    const auto pattern = in.Bytes(in.U8());
    disk.resize(length);
    for (std::size_t i = 0; i < disk.size() && !pattern.empty(); ++i) {
      disk[i] = pattern[i % pattern.size()];
    }
    image = disk;
    image.resize(static_cast<std::size_t>(std::max<int>(0, length + delta)), 0x5A);
    while (in.Left() >= 3 && !image.empty()) {
      const std::uint16_t at = in.U16();
      image[at % image.size()] = in.U8();
    }
  }

  const files::VkpResult result = files::BuildVkpExport(disk, image, header, options);
  Verify(result, disk, image, options);
  (void)files::VkpTextForSaving(result.Text);

  if ((flags & 16) != 0) {
    static const std::string path = Scratch().File("opened.bin");
    WriteScratch(path, disk);
    core::EditorState state;
    state.OpenedFile = path;
    const core::Image edited(image);
    state.ImageSize = edited.Size();
    core::Settings settings;
    settings.Align = options.Align;
    const files::VkpOpening opening = files::OpenVkpExport(settings, state, edited, header);
    Check(opening.Result.Text ==
          files::BuildVkpExport(disk, image, header, {settings.SmartMode, true, settings.Align}).Text);
    const files::VkpResult changed = files::VkpOptionsChanged(settings, options, state, edited, header);
    Check(changed.Text == result.Text && settings.Align == result.Align);
  }
}

} // namespace karvel::fuzzing
