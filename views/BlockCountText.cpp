#include "views/BlockCountText.h"

#include <cstdio>

namespace karvel::views {

std::string BlockCountText(const core::BlockCharCount& count) {
  using Stage = core::BlockCharCount::Stage;
  if (count.Last == Stage::Start) {
    return "Chars : ";
  }
  std::string text = " Chars : ";
  if (count.Last == Stage::Counted) {
    char hex[24];
    std::snprintf(hex, sizeof hex, "%.2llX", static_cast<unsigned long long>(count.Chars));
    text += std::to_string(count.Chars) + "  (" + hex + ")";
  }
  return text;
}

} // namespace karvel::views
