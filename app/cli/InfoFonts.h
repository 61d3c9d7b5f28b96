#pragma once
// The font part of `karvel-cli info`: what font discovery found, as JSON keys and as text.

#include "core/Image.h"
#include "firmware/Analysis.h"

#include <nlohmann/json.hpp>

#include <iosfwd>

namespace karvel::cli {

void AddFontInfo(nlohmann::json& info, const core::Image& image, const firmware::Analysis& analysis);
void PrintFontInfo(std::ostream& out, const core::Image& image, const firmware::Analysis& analysis);

} // namespace karvel::cli
