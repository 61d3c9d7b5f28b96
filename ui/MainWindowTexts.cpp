#include "ui/MainWindowTexts.h"

#include "core/NumberText.h"

namespace karvel::ui {

std::string FileCaption(std::string_view name, std::int32_t size) {
  return "KARVEL  [" + std::string(name) + "]  " + core::Hex8(static_cast<std::uint32_t>(size));
}

void ApplyProgramVersion(core::EditorState& state, std::string_view version) {
  // substr clips at the end, so a short or empty version gives short or empty parts.
  state.AppVersion = std::string(version.substr(0, 5));
  state.AppTitle = "KARVEL " + std::string(version.substr(0, 3));
  state.BuildNumber = version.size() > 6 ? std::string(version.substr(6, 3)) : std::string();
}

} // namespace karvel::ui
