/*
 * ParseCodeList turns a comma-separated list such as "0410,0x411" into code points, each item one
 * to six hexadecimal digits with an optional 0x and no more than 10FFFF; AddCodesOption uses it as
 * the validator of --codes.
 */
#include "app/cli/FontCodes.h"

#include <cstdio>
#include <sstream>

namespace karvel::cli {

std::optional<std::vector<std::int32_t>> ParseCodeList(const std::string& text) {
  std::vector<std::int32_t> codes;
  std::istringstream items(text);
  std::string item;
  while (std::getline(items, item, ',')) {
    if (item.size() > 2 && item[0] == '0' && (item[1] == 'x' || item[1] == 'X')) {
      item.erase(0, 2);
    }
    if (item.empty() || item.size() > 6 ||
        item.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
      return std::nullopt;
    }
    const long code = std::stol(item, nullptr, 16);
    if (code > 0x10FFFF) {
      return std::nullopt;
    }
    codes.push_back(static_cast<std::int32_t>(code));
  }
  // getline yields no empty item after a final comma, so "0410," would pass without the back()
  // check; an empty text gives no codes and is refused too.
  if (codes.empty() || (!text.empty() && text.back() == ',')) {
    return std::nullopt;
  }
  return codes;
}

CLI::Option* AddCodesOption(CLI::App& cmd, std::string& codes) {
  return cmd.add_option("--codes", codes, "only these codes, comma-separated hexadecimal (e.g. 0410,0411)")
      ->check(CLI::Validator(
          [](const std::string& text) {
            return ParseCodeList(text) ? std::string() : "comma-separated hexadecimal code points";
          },
          ""))
      ->type_name("LIST");
}

} // namespace karvel::cli
