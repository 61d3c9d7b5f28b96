#pragma once
// The font part of `karvel-cli info`: what font discovery found, as JSON keys and as text.
// The editor lends its image to the report and has it back, unchanged, when the call returns.

#include "core/EditorState.h"
#include "firmware/Analysis.h"

#include <nlohmann/json.hpp>

#include <iosfwd>

namespace karvel::cli {

void AddFontInfo(nlohmann::json& info, core::EditorState& editor, const firmware::Analysis& analysis);
void PrintFontInfo(std::ostream& out, core::EditorState& editor, const firmware::Analysis& analysis);

} // namespace karvel::cli
