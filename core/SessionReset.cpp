#include "core/SessionReset.h"

#include "core/EditorHelpers.h"
#include "core/GlyphCodec.h"

#include <algorithm>
#include <new>

namespace karvel::core {

std::int32_t BlankImageSize(const Settings& settings) {
  const std::int32_t size = settings.FileSize;
  return size > 0 && size <= kMaxBlankSize ? size : kDefaultBlankSize;
}

std::uint8_t DefaultCharWidth(const Settings& settings) {
  return static_cast<std::uint8_t>(std::clamp(settings.defX, 8, 56) / 8 * 8);
}

std::uint8_t DefaultCharHeight(const Settings& settings) {
  return static_cast<std::uint8_t>(std::clamp(settings.defY, 2, 35));
}

std::string BlankFileName(const Settings& settings) {
  return settings.FileName.empty() ? Settings{}.FileName : settings.FileName;
}

void ResetEditorState(EditorState& state, const Settings& settings) {
  state.Flags = GlyphFlags{settings.TCI, settings.HWB, settings.ACWC};
  state.Options.AutoWrite = settings.AutoWrite;
  state.Options.Zoomx2 = settings.Zoomx2;
  state.Options.SizePrefix = settings.SizePrefix;
  state.Options.AddrPrefix = settings.AddrPrefix;
  state.Options.Test = settings.Test;
  state.CharWidth = DefaultCharWidth(settings);
  state.CharHeight = DefaultCharHeight(settings);

  state.InkColor = kBlack;
  state.PaperColor = kSilver;
  state.ReelColor = kButtonFace;
  UpdateCellSize(state);

  // Release the old image before allocating the new one, so both are never held at once.
  state.ImageBuf = Image();
  try {
    state.ImageBuf = Image(static_cast<std::size_t>(BlankImageSize(settings)));
  } catch (const std::bad_alloc&) {
    state.ImageBuf = Image(static_cast<std::size_t>(kDefaultBlankSize));
  }
  state.FileName = BlankFileName(settings);

  state.PageStart = 0;
  state.BlockStart = 0;
  state.BlockEnd = state.FileSize() - 1;
  state.CurOffset = 0;
  state.NavStep = 0;
  state.Pen = PenMode::Idle;
  state.FormatLock = false;
  state.MapCellX = 0;
  state.MapCellY = 0;
  state.RollDir = 0;
  state.FontSlot = 255;
  ClearCharImage(state);
}

} // namespace karvel::core
