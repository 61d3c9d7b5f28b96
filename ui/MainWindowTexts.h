#pragma once
// Texts of the main window computed from the editor state: the window caption and the
// program strings derived from the version.

#include "core/EditorState.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace karvel::ui {

// "KARVEL  [name]  " followed by the size as 8 upper-case hexadecimal digits.
std::string FileCaption(std::string_view name, std::int32_t size);

// AppVersion, AppTitle and BuildNumber from a version of the form 5.3.3.225: the first five
// characters, "KARVEL " with the first three, and characters 7 to 9.
void ApplyProgramVersion(core::EditorState& state, std::string_view version);

} // namespace karvel::ui
