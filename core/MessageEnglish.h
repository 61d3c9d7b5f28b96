#pragma once
// Messages in English, from their catalogue wording: what karvel-cli prints, and what the
// window shows where no translation is loaded.

#include "core/Message.h"

#include <string>
#include <string_view>
#include <vector>

namespace karvel::core {

// Puts parts[k-1] in place of each %k and the count's digits in place of %n, in one pass, so
// that a part holding "%2" stays as it is. A place holder without a part stays as written.
std::string FillPlaceholders(std::string_view form, const std::vector<std::string>& parts,
                             const std::int64_t* count = nullptr);

std::string EnglishText(const Message& message);

} // namespace karvel::core
