#pragma once
// The language of the documents and the default database: "eng", "rus", "ger" or "gre",
// from the English name of the user's language (the window asks the locale for it). The
// window speaks the same four languages; the user's choice in krv.ini overrides the
// detected one.

#include <array>
#include <string>
#include <string_view>

namespace karvel::firmware {

std::string DetectUiLanguage(const std::string& englishLanguageName);

struct WindowLanguage {
  std::string_view Code;       // as DetectUiLanguage gives it
  std::string_view Locale;     // the suffix of the translation files, "ru" in karvel_ru.qm
  std::string_view NativeName; // the name the language's speakers know it by
};

// In the order the Options menu offers them; English, the window's own texts, first.
inline constexpr std::array<WindowLanguage, 4> kWindowLanguages{{
    {"eng", "en", "English"},
    {"rus", "ru", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439"},
    {"ger", "de", "Deutsch"},
    {"gre", "el", "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac"},
}};

// The chosen language when it is one of the window's, else the detected one.
const WindowLanguage& ChooseWindowLanguage(std::string_view chosen, std::string_view detected);

} // namespace karvel::firmware
