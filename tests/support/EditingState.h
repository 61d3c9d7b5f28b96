#pragma once
// An editor state over a blank 2112-byte image with a step open, as the session runs the
// canvas commands, in the format and with the "ACW calculation" flag a test asks for.

#include "core/Document.h"
#include "core/EditorState.h"
#include "core/SessionReset.h"

#include <cstdint>

namespace karvel::testing {

inline core::EditorState EditingState(core::Document& doc, int width, int height, bool acw) {
  core::EditorState state;
  core::ReplaceImage(state, doc, core::Image(2112));
  doc.BeginStep("Draw", {});
  state.CharWidth = static_cast<std::uint8_t>(width);
  state.CharHeight = static_cast<std::uint8_t>(height);
  state.Flags.AcwCalculation = acw;
  return state;
}

} // namespace karvel::testing
