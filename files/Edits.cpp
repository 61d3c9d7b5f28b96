#include "files/Edits.h"

#include "core/GlyphCodec.h"

#include <array>

namespace karvel::files {
namespace {

std::string_view DirectionName(core::RollDirection direction) {
  constexpr std::array<std::string_view, 4> kNames{"left", "right", "up", "down"};
  return kNames[static_cast<std::size_t>(direction)];
}

} // namespace

Edit RollEdit(core::RollDirection direction, bool page) {
  const std::string label =
      std::string(page ? "Roll page " : "Roll ") + std::string(DirectionName(direction));
  return {label, [direction](core::EditorState& state, core::Document& document) {
            core::RollCommand(state, document, direction);
          }};
}

Edit PasteEdit() {
  return {"Paste", [](core::EditorState& state, core::Document& document) {
            static_cast<void>(core::PasteCharImage(state, document));
          }};
}

Edit ClearEdit() {
  return {"Clear", [](core::EditorState& state, core::Document& document) {
            core::ClearCharImageCommand(state, document);
          }};
}

Edit WriteEdit() {
  return {"Write",
          [](core::EditorState& state, core::Document& document) { core::WriteCharImage(state, document); }};
}

Edit PasteBlockEdit(PasteResult* result) {
  return {"Paste block",
          [result](core::EditorState& state, core::Document& document) {
            const PasteResult pasted = PasteBlock(state, document);
            if (result != nullptr) {
              *result = pasted;
            }
          },
          core::CharSource::Image};
}

Edit TrueCharMapEdit() {
  return {"True Char Map",
          [](core::EditorState& state, core::Document& document) { RestoreTrueCharMap(state, document); },
          core::CharSource::Image};
}

Edit MergeEdit(std::string path, CommandResult* result) {
  return {"Merge",
          [path = std::move(path), result](core::EditorState& state, core::Document& document) {
            const CommandResult merged = MergeIn(state, document, path);
            if (result != nullptr) {
              *result = merged;
            }
          },
          core::CharSource::Image};
}

} // namespace karvel::files
