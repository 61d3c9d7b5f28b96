#pragma once
// Image A of the font pair written to a file, and vkp patches of it: a helper writes records
// of A's own bytes so that each test shows its patch line by line.

#include "tests/cli/FontPairFiles.h"
#include "tests/support/VkpRecordText.h"

#include <string>

namespace karvel::cli {

class PatchCommandFixture : public FontPairFiles {
protected:
  // "OFFSET: OLD NEW" with A's bytes as old data; without old data when old is false.
  std::string Record(std::int64_t offset, const std::vector<std::uint8_t>& data, bool old = true) const {
    return testing::VkpRecordLine(a.Bytes(), offset, data, old);
  }
  std::string WritePatch(const std::string& text, const char* name = "fix.vkp") const {
    return dir.WriteFile(name, text).string();
  }
  std::string out = (dir / "out.bin").string();
};

} // namespace karvel::cli
