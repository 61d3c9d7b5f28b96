#pragma once
// Patch messages as the tests compare them, line and English text, and as GoogleTest shows
// them in a failure: "line N: text".

#include "core/MessageEnglish.h"
#include "files/VkpPatch.h"

#include <ostream>
#include <string>
#include <vector>

namespace karvel::files {

struct LineText {
  int Line = 0;
  std::string Text;
  bool operator==(const LineText&) const = default;
};

inline std::vector<LineText> English(const std::vector<VkpMessage>& messages) {
  std::vector<LineText> texts;
  for (const VkpMessage& message : messages) {
    texts.push_back({message.Line, core::EnglishText(message.Text)});
  }
  return texts;
}

inline void PrintTo(const LineText& text, std::ostream* out) {
  *out << "line " << text.Line << ": " << text.Text;
}

} // namespace karvel::files
