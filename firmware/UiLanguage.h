#pragma once
// The language of the documents and the default database: "eng", "rus", "ger" or "gre",
// from the English name of the user's language (the window asks the locale for it).

#include <string>

namespace karvel::firmware {

std::string DetectUiLanguage(const std::string& englishLanguageName);

} // namespace karvel::firmware
