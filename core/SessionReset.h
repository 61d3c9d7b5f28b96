#pragma once
// The editor-state part of returning to a blank image, shared by start-up and New: the
// settings applied to flags, options and format, the positions reset and a zero image of
// the configured size in the document. The windows redraw afterwards. The internal
// clipboard survives.

#include "core/Document.h"
#include "core/EditorState.h"
#include "core/Image.h"
#include "core/Settings.h"

#include <cstdint>
#include <string>

namespace karvel::core {

constexpr std::int32_t kDefaultBlankSize = 2112;
// Far above any real image (32 MiB at most) and still cheap to allocate.
constexpr std::int32_t kMaxBlankSize = 64 * 1024 * 1024;

// The blank image size: FileSize, or the default when it is 0 or less or above the cap.
std::int32_t BlankImageSize(const Settings& settings);
// defX rounded down to a multiple of 8 and kept in 8..56.
std::uint8_t DefaultCharWidth(const Settings& settings);
// defY kept in 2..35, the heights the format controls offer.
std::uint8_t DefaultCharHeight(const Settings& settings);
// FileName, or "blank.bin" when the file gives an empty name.
std::string BlankFileName(const Settings& settings);

// The five switches of the Options menu between the settings file and the state.
void LoadOptionSwitches(OptionSwitches& options, const Settings& settings);
void StoreOptionSwitches(Settings& settings, const OptionSwitches& options);

// New and Open: the document takes the image with an empty history, the state its size.
void ReplaceImage(EditorState& state, Document& document, Image image, std::string path = {});

void ResetEditorState(EditorState& state, Document& document, const Settings& settings);

} // namespace karvel::core
