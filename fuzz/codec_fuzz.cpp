// Fuzzing of the glyph codec and transforms at every character format, in small images with
// the current character and the map page near the image end. The input is a small image and
// a sequence of editor commands; writes may only change the current record, and a read
// followed by a write of plain glyphs must leave the image as it was.
//
//   U8  width: bit 7 set takes the low bits as the raw width, else 8 * (1 + n % 7)
//   U8  height: bit 7 set takes the low bits as the raw height, else 2 + n % 34
//   U8  flags: bits 0-2 TrueCharImage, HideWidthBytes, AcwCalculation; bits 3-6 AutoWrite,
//       CharMap, Zoomx2, Test; bit 7 lets command 23 draw the map, canvas and preview once
//   U16 image size (modulo 8192)
//   U8, U8  the image's bytes: byte i holds first + i * step
//   U16 CurOffset back from the image end, signed
//   U16 PageStart back from the image end, signed
//   then commands, one U8 each with its fields (see Step)
#include "fuzz/FuzzInput.h"

#include "core/CellPainting.h"
#include "core/EditSteps.h"
#include "core/EditorHelpers.h"
#include "core/GlyphCodec.h"
#include "core/GlyphTransforms.h"
#include "core/Navigation.h"
#include "core/SessionReset.h"
#include "views/CanvasDrawing.h"
#include "views/CanvasStroke.h"
#include "views/MapDrawing.h"
#include "views/MapGeometry.h"
#include "views/PageRangeText.h"
#include "views/RowAddressTexts.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace karvel::fuzzing {
namespace {

constexpr int kMaxSteps = 256;

void Check(bool condition) {
  if (!condition) {
    __builtin_trap();
  }
}

std::vector<std::uint8_t> Snapshot(const core::Document& document) {
  const auto bytes = document.Content().Bytes();
  return {bytes.begin(), bytes.end()};
}

// Only the CharSize bytes at CurOffset may have changed.
void CheckOnlyRecordChanged(const std::vector<std::uint8_t>& before, const core::EditorState& state,
                            const core::Document& document) {
  const auto after = document.Content().Bytes();
  Check(after.size() == before.size());
  const auto size = static_cast<std::int64_t>(before.size());
  const std::int64_t first = std::clamp<std::int64_t>(state.CurOffset, 0, size);
  const std::int64_t end =
      std::clamp<std::int64_t>(static_cast<std::int64_t>(state.CurOffset) + state.CharSize(), first, size);
  if (size > 0) {
    Check(std::memcmp(before.data(), after.data(), static_cast<std::size_t>(first)) == 0);
    Check(std::memcmp(before.data() + end, after.data() + end, static_cast<std::size_t>(size - end)) == 0);
  }
}

std::int32_t FromEnd(const core::EditorState& state, std::uint16_t raw) {
  return state.ImageSize - static_cast<std::int16_t>(raw);
}

void SetFlags(core::EditorState& state, std::uint8_t flags) {
  state.Flags.TrueCharImage = (flags & 1) != 0;
  state.Flags.HideWidthBytes = (flags & 2) != 0;
  state.Flags.AcwCalculation = (flags & 4) != 0;
  state.Options.AutoWrite = (flags & 8) != 0;
  state.Options.CharMap = (flags & 16) != 0;
  state.Options.Zoomx2 = (flags & 32) != 0;
  state.Options.Test = (flags & 64) != 0;
}

void SetFormat(core::EditorState& state, std::uint8_t width, std::uint8_t height) {
  state.CharWidth = (width & 0x80) != 0 ? static_cast<std::uint8_t>(width & 0x7F) : 8 * (1 + width % 7);
  state.CharHeight = (height & 0x80) != 0 ? static_cast<std::uint8_t>(height & 0x7F) : 2 + height % 34;
}

bool EditorFormat(const core::EditorState& state) {
  return state.CharWidth % 8 == 0 && state.CharWidth >= 8 && state.CharWidth <= core::kMatrixColumns &&
         state.CharHeight >= 2 && state.CharHeight < core::kMatrixRows;
}

// Applies a paint of the canvas pen, as the canvas does.
void Paint(core::EditorState& state, core::Document& document, const std::optional<core::CellPaint>& paint) {
  if (paint) {
    (void)core::PaintGlyphCell(state, document, *paint);
  }
}

// Runs a command that may write as one step of the document, as the editor runs it.
template <typename Command> void InStep(core::EditorState& state, core::Document& document, Command command) {
  document.BeginStep("Edit", core::PositionOf(state));
  command();
  document.CommitStep(core::PositionOf(state));
}

void Step(core::EditorState& state, core::Document& document, views::StrokePen& pen, FuzzInput& in,
          bool& drawn) {
  const core::Image& image = document.Content();
  switch (in.U8() % 25) {
  case 0:
    core::ReadWorkingGlyph(state, image);
    break;
  case 1: {
    const auto before = Snapshot(document);
    InStep(state, document, [&] { core::WriteWorkingGlyph(state, document); });
    CheckOnlyRecordChanged(before, state, document);
    break;
  }
  case 2: {
    // Plain glyphs survive a read and a write unchanged, in every format the editor can set.
    // Formats outside those (reachable only by setting the fields directly) are only fuzzed
    // for staying inside the buffers.
    if (!EditorFormat(state)) {
      break;
    }
    const bool trueImage = state.Flags.TrueCharImage;
    state.Flags.TrueCharImage = false;
    const auto before = Snapshot(document);
    core::ReadWorkingGlyph(state, image);
    InStep(state, document, [&] { core::WriteWorkingGlyph(state, document); });
    Check(Snapshot(document) == before);
    state.Flags.TrueCharImage = trueImage;
    break;
  }
  case 3:
    (void)core::ApplyAutoWidth(state);
    break;
  case 4:
    core::ClearWorkingGlyph(state);
    break;
  case 5:
    core::RollLeft(state);
    break;
  case 6:
    core::RollRight(state);
    break;
  case 7:
    core::RollUp(state);
    break;
  case 8:
    core::RollDown(state);
    break;
  case 9: {
    const auto direction = static_cast<core::RollDirection>(in.U8() % 4);
    const std::int32_t offset = state.CurOffset;
    InStep(state, document, [&] { core::RollWorkingGlyph(state, document, direction); });
    Check(state.CurOffset == offset);
    break;
  }
  case 10: {
    const auto direction = static_cast<core::RollDirection>(in.U8() % 4);
    InStep(state, document, [&] { core::RollAndReread(state, document, direction); });
    break;
  }
  case 11:
    core::CopyWorkingGlyph(state);
    break;
  case 12:
    InStep(state, document, [&] { (void)core::PasteWorkingGlyph(state, document); });
    break;
  case 13:
    InStep(state, document, [&] { core::ClearAndSettleWorkingGlyph(state, document); });
    break;
  case 14: {
    const std::size_t column = in.U8() % core::kMatrixColumns;
    const std::size_t row = in.U8() % core::kMatrixRows;
    state.WorkingGlyph[column][row] ^= 1;
    break;
  }
  case 15: {
    const std::uint8_t width = in.U8();
    SetFormat(state, width, in.U8());
    break;
  }
  case 16:
    state.CurOffset = FromEnd(state, in.U16());
    break;
  case 17:
    state.PageStart = FromEnd(state, in.U16());
    break;
  case 18:
    SetFlags(state, in.U8());
    break;
  case 19: {
    const auto button = static_cast<views::MouseButton>(in.U8() % 4);
    const auto x = static_cast<std::int16_t>(in.U16());
    const auto y = static_cast<std::int16_t>(in.U16());
    InStep(state, document, [&] { Paint(state, document, views::StartStroke(state, pen, button, x, y)); });
    break;
  }
  case 20: {
    const std::uint8_t held = in.U8();
    const auto x = static_cast<std::int16_t>(in.U16());
    const auto y = static_cast<std::int16_t>(in.U16());
    InStep(state, document, [&] {
      Paint(state, document,
            views::ContinueStroke(state, pen, {(held & 1) != 0, (held & 2) != 0, (held & 4) != 0}, x, y));
    });
    views::EndStroke(pen);
    break;
  }
  case 21:
    core::Navigate(state, static_cast<core::OffsetStep>(in.U8() % 8));
    break;
  case 22: {
    const bool right = (in.U8() & 1) != 0;
    const auto x = static_cast<std::int16_t>(in.U16());
    if (const auto cell = views::MapCellAt(x, static_cast<std::int16_t>(in.U16()))) {
      if (right) {
        (void)core::StartPageAtMapCell(state, *cell);
      } else {
        core::MakeMapCellCurrent(state, *cell);
      }
    }
    break;
  }
  case 23: {
    // Drawing is slow under the sanitizers: once per input, and only in inputs that ask.
    if (drawn) {
      break;
    }
    drawn = true;
    const core::Raster map = views::RenderMap(state, image);
    const views::CanvasLook look;
    core::Raster canvas(views::kCanvasWidth, views::kCanvasHeight);
    views::DrawCanvasGrid(canvas, state, look);
    views::DrawCharCells(canvas, state, look);
    views::DrawWidthRow(canvas, state);
    core::Raster reel(views::kReelSize, views::kReelSize);
    views::DrawReel(reel, state, look);
    (void)views::PageRangeText(state);
    (void)views::RowAddressTexts(state);
    (void)map;
    break;
  }
  case 24: {
    // A page roll as the editor's step: undo gives back the bytes before, redo those after.
    const auto before = Snapshot(document);
    const auto direction = static_cast<core::RollDirection>(in.U8() % 4);
    const bool page = state.Options.CharMap;
    state.Options.CharMap = true;
    core::ApplyStep(
        state, document, "Roll",
        [direction](core::EditorState& s, core::Document& d) { core::RollAndReread(s, d, direction); },
        core::CharSource::Glyph);
    const auto after = Snapshot(document);
    // A roll that changed no byte leaves no step; an undo would take back an older one.
    if (after != before && core::UndoStep(state, document)) {
      Check(Snapshot(document) == before);
      Check(core::RedoStep(state, document).has_value() && Snapshot(document) == after);
    }
    state.Options.CharMap = page;
    break;
  }
  default:
    break;
  }
}

} // namespace

void Run(FuzzInput& in) {
  core::EditorState state;
  const std::uint8_t width = in.U8();
  SetFormat(state, width, in.U8());
  const std::uint8_t flags = in.U8();
  SetFlags(state, flags);
  const std::size_t size = in.U16() % 8192;
  std::vector<std::uint8_t> bytes(size);
  const std::uint8_t first = in.U8();
  const std::uint8_t step = in.U8();
  for (std::size_t i = 0; i < size; ++i) {
    bytes[i] = static_cast<std::uint8_t>(first + i * step);
  }
  core::Document document;
  core::ReplaceImage(state, document, core::Image(std::move(bytes)));
  state.CurOffset = FromEnd(state, in.U16());
  state.PageStart = FromEnd(state, in.U16());
  state.BlockStart = state.PageStart;
  state.BlockEnd = state.ImageSize - 1;
  bool drawn = (flags & 0x80) == 0;
  views::StrokePen pen;
  for (int i = 0; i < kMaxSteps && !in.Empty(); ++i) {
    Step(state, document, pen, in, drawn);
    Check(state.ImageSize == static_cast<std::int32_t>(size));
  }
}

} // namespace karvel::fuzzing
