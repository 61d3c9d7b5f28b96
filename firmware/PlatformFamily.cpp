#include "firmware/PlatformFamily.h"

#include "firmware/Identification.h"

namespace karvel::firmware {
namespace {

constexpr std::int64_t kAlternativeLayoutSize = 0x2000000;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The two characters around the last digit of the text: the digit and the one before it,
// or the first two characters when the digit comes first or there is none.
std::string FamilyDigits(const std::string& text) {
  std::size_t last = std::string::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      last = i;
    }
  }
  const std::size_t start = (last == std::string::npos || last == 0) ? 0 : last - 1;
  return text.substr(start, 2);
}

} // namespace

std::string ClassifyPlatform(const std::string& platformText, std::int64_t fileSize) {
  const std::string t = FamilyDigits(platformText);
  std::string family = "??";
  if (fileSize == kAlternativeLayoutSize) {
    family = "x65";
  } else if (t != "35") {
    family = "x" + t;
  } else {
    const std::string head = platformText.substr(0, 3);
    if (head == "epp") {
      family = "x35";
    } else if (head == "epu") {
      family = "x45";
    } else if (head == "epb") {
      family = "a35";
    } else {
      family = "u35";
    }
  }
  // Some platforms share the structures of an older family.
  if (t == "57" || t == "52" || t == "56") {
    family = "x55";
  }
  if (t == "50" || t == "37") {
    family = "x45";
  }
  return family;
}

void ClassifyPlatform(Identification& id, std::int64_t fileSize) {
  id.PlatformFamily = ClassifyPlatform(id.PlatformText, fileSize);
}

} // namespace karvel::firmware
