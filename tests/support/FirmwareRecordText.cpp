/*
 * Builds the text of firmware database records and plug-in files, line by line, with a chosen line
 * ending. DatabaseRecordText writes the title, model, signature line, the number of versions, each
 * version, and the image size. PluginText writes just the title and image size. Both then append
 * the same button block from ButtonBlockText.
 */
#include "tests/support/FirmwareRecordText.h"

#include <cstdio>

namespace karvel::testing {

std::string ButtonBlockText(const ButtonSpecs& buttons, const std::string& eol) {
  std::string text;
  // Each of the two rows covers six buttons and takes 9 lines: captions, six hints, offsets,
  // formats. That makes 18 lines in all. Row 1 takes buttons 7..12.
  for (int row = 0; row < 2; ++row) {
    std::string captions;
    std::string offsets;
    std::string formats;
    for (int i = 0; i < 6; ++i) {
      const ButtonSpec& b = buttons[static_cast<std::size_t>(row * 6 + i)];
      // Captions are joined with no separator, so the default "-" gives "------" for a row of
      // unset buttons.
      captions += b.Caption;
      char field[32];
      // Each offset is right-aligned in 9 columns; 0x1000 is written as five spaces and then
      // "4096".
      std::snprintf(field, sizeof field, "%9d", b.Offset);
      offsets += field;
      // Width and height are each written as two zero-padded digits, so 16 × 16 gives "1616".
      // Values above 99 make the field wider.
      std::snprintf(field, sizeof field, "%02d%02d", b.Width, b.Height);
      formats += field;
    }
    text += captions + eol;
    for (int i = 0; i < 6; ++i) {
      text += buttons[static_cast<std::size_t>(row * 6 + i)].Hint + eol;
    }
    text += offsets + eol + formats + eol;
  }
  return text;
}

std::string DatabaseRecordText(const std::string& title, const std::string& model,
                               const std::string& signatureLine, const std::vector<std::string>& versions,
                               const std::string& imageSize, const ButtonSpecs& buttons,
                               const std::string& eol) {
  // The count line comes from versions.size(), so it always matches the number of version lines
  // that follow.
  std::string text = title + eol + model + eol + signatureLine + eol + std::to_string(versions.size()) + eol;
  for (const auto& v : versions) {
    text += v + eol;
  }
  return text + imageSize + eol + ButtonBlockText(buttons, eol);
}

std::string PluginText(const std::string& title, const std::string& imageSize, const ButtonSpecs& buttons,
                       const std::string& eol) {
  return title + eol + imageSize + eol + ButtonBlockText(buttons, eol);
}

} // namespace karvel::testing
