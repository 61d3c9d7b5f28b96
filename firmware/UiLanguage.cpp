#include "firmware/UiLanguage.h"

#include <array>
#include <string_view>

namespace karvel::firmware {

std::string DetectUiLanguage(const std::string& englishLanguageName) {
  const std::string head = englishLanguageName.substr(0, 3);
  // Languages whose speakers read the Cyrillic database best.
  constexpr std::array<std::string_view, 5> kCyrillic{"Rus", "Ukr", "Bel", "Ser", "Bul"};
  for (auto code : kCyrillic) {
    if (head == code) {
      return "rus";
    }
  }
  if (head == "Ger" || head == "Deu") {
    return "ger";
  }
  // "Ell" in Greek letters, as a code-page-1253 system spells it, or in UTF-8.
  const std::string_view name = englishLanguageName;
  if (head == "Gre" || head == "\xC5\xEB\xEB" || name.starts_with("\xCE\x95\xCE\xBB\xCE\xBB")) {
    return "gre";
  }
  return "eng";
}

} // namespace karvel::firmware

namespace karvel::firmware {

const WindowLanguage& ChooseWindowLanguage(std::string_view chosen, std::string_view detected) {
  for (std::string_view code : {chosen, detected}) {
    for (const WindowLanguage& language : kWindowLanguages) {
      if (language.Code == code) {
        return language;
      }
    }
  }
  return kWindowLanguages.front();
}

} // namespace karvel::firmware
