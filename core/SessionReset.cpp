/*
 * Rebuilds the editor session from the settings: option switches, the default character format,
 * and a blank image of the configured size. Settings and OptionSwitches are paired through one
 * table of member pointers, so loading and storing walk the same pairs. ResetEditorState replaces
 * the image before setting the offsets, because BlockEnd is derived from the new ImageSize.
 */
#include "core/SessionReset.h"

#include "core/EditorHelpers.h"
#include "core/GlyphCodec.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

namespace karvel::core {

std::int32_t BlankImageSize(const Settings& settings) {
  const std::int32_t size = settings.FileSize;
  // Zero, negative and too-large sizes all fall back to kDefaultBlankSize.
  return size > 0 && size <= kMaxBlankSize ? size : kDefaultBlankSize;
}

std::uint8_t DefaultCharWidth(const Settings& settings) {
  // Clamps before rounding down to whole bytes: 60 becomes 56, 13 becomes 8.
  return static_cast<std::uint8_t>(std::clamp(settings.defX, 8, 56) / 8 * 8);
}

std::uint8_t DefaultCharHeight(const Settings& settings) {
  return static_cast<std::uint8_t>(std::clamp(settings.defY, 2, 35));
}

std::string BlankFileName(const Settings& settings) {
  // An empty name takes the file name a default-built Settings holds.
  return settings.FileName.empty() ? Settings{}.FileName : settings.FileName;
}

namespace {

// Each switch of the Options menu beside its key in the settings file.
constexpr std::array kOptionSwitches = {
    std::pair{&Settings::AutoWrite, &OptionSwitches::AutoWrite},
    std::pair{&Settings::Zoomx2, &OptionSwitches::Zoomx2},
    std::pair{&Settings::SizePrefix, &OptionSwitches::SizePrefix},
    std::pair{&Settings::AddrPrefix, &OptionSwitches::AddrPrefix},
    std::pair{&Settings::Test, &OptionSwitches::Test},
};

} // namespace

void LoadOptionSwitches(OptionSwitches& options, const Settings& settings) {
  for (const auto& [stored, shown] : kOptionSwitches) {
    options.*shown = settings.*stored;
  }
}

void StoreOptionSwitches(Settings& settings, const OptionSwitches& options) {
  for (const auto& [stored, shown] : kOptionSwitches) {
    settings.*stored = options.*shown;
  }
}

void ReplaceImage(EditorState& state, Document& document, Image image, std::string path) {
  document.Reset(std::move(image), std::move(path));
  state.ImageSize = document.Size();
}

void ResetEditorState(EditorState& state, Document& document, const Settings& settings) {
  state.Flags = GlyphFlags{settings.TCI, settings.HWB, settings.ACWC};
  LoadOptionSwitches(state.Options, settings);
  state.CharWidth = DefaultCharWidth(settings);
  state.CharHeight = DefaultCharHeight(settings);

  // Release the old image before allocating the new one, so both are never held at once.
  ReplaceImage(state, document, Image());
  try {
    ReplaceImage(state, document, Image(static_cast<std::size_t>(BlankImageSize(settings))));
  } catch (const std::bad_alloc&) {
    // When the configured size cannot be allocated, the default size is tried; a failure there
    // leaves std::bad_alloc to the caller.
    ReplaceImage(state, document, Image(static_cast<std::size_t>(kDefaultBlankSize)));
  }
  state.FileName = BlankFileName(settings);

  state.PageStart = 0;
  state.BlockStart = 0;
  // The block covers the whole image, e.g. 0 to 8191 for an image of 8192 bytes.
  state.BlockEnd = state.ImageSize - 1;
  state.CurOffset = 0;
  state.NavStep = 0;
  state.FontSlot = 255;
  ClearWorkingGlyph(state);
}

} // namespace karvel::core
