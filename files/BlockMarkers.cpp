/*
 * Keeps the block markers, which are byte offsets in EditorState, and acts on them. The entry
 * fields and the buttons move BlockStart and BlockEnd, and the buttons recompute the count of
 * whole characters into BlockChars. A typed address only resets the map and leaves BlockChars as
 * it was. Paste block copies the marked bytes, and True Char Map rewrites the page, both through
 * the Document.
 */
#include "files/BlockMarkers.h"

#include "core/AddressEntry.h"
#include "core/GlyphCodec.h"
#include "core/Navigation.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace karvel::files {
namespace {

// The marker is written only for an address inside the image. An out-of-range number still resets
// the map, while text that is not a number returns before anything is touched.
MarkerEntryResult EnterMarker(core::EditorState& state, std::string_view text, std::int32_t& marker) {
  const std::optional<std::int64_t> value = core::ParseHexAddress(text);
  if (!value) {
    return {MarkerEntryStatus::NotANumber, "'" + std::string(text) + "' is not a valid hexadecimal address"};
  }
  MarkerEntryResult result;
  if (*value >= 0 && *value < state.ImageSize) {
    marker = static_cast<std::int32_t>(*value);
  } else {
    result.Status = MarkerEntryStatus::OutOfRange;
  }
  core::ResetMap(state);
  return result;
}

// Saturates instead of wrapping, so an offset pushed past the int32 range stays at its limit.
std::int32_t ToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

} // namespace

core::BlockCharCount CountBlockChars(const core::EditorState& state) {
  using Stage = core::BlockCharCount::Stage;
  // The markers are inclusive: start 0x100 and end 0x17F give 0x80 bytes, which is 4 characters of
  // 32 bytes.
  const std::int64_t bytes = static_cast<std::int64_t>(state.BlockEnd) + 1 - state.BlockStart;
  // -1 marks the whole-image block so that the test below clears it. A reversed block, or one
  // shorter than a character, gives zero or less and is cleared as well.
  const std::int64_t count = bytes == state.ImageSize ? -1 : bytes / state.CharSize();
  if (count <= 0 || count > kMaxShownCharCount) {
    return {Stage::Cleared, 0, false};
  }
  return {Stage::Counted, count, true};
}

void UpdateCharCount(core::EditorState& state) {
  state.BlockChars = CountBlockChars(state);
}

MarkerEntryResult EnterBlockStart(core::EditorState& state, std::string_view text) {
  return EnterMarker(state, text, state.BlockStart);
}

MarkerEntryResult EnterBlockEnd(core::EditorState& state, std::string_view text) {
  return EnterMarker(state, text, state.BlockEnd);
}

void MarkBlockStart(core::EditorState& state) {
  state.BlockStart = state.CurOffset;
  UpdateCharCount(state);
}

void MarkBlockEnd(core::EditorState& state) {
  // The sum is taken in 64 bits before clamping: offset 0x200 with 32-byte characters ends at
  // 0x21F.
  state.BlockEnd = ToInt32(static_cast<std::int64_t>(state.CurOffset) + state.CharSize() - 1);
  UpdateCharCount(state);
}

void ResetBlock(core::EditorState& state) {
  state.BlockStart = 0;
  state.BlockEnd = state.ImageSize - 1;
  // Only the stage is set here; the stored count and its visibility are left untouched.
  state.BlockChars.Last = core::BlockCharCount::Stage::Cleared;
}

PasteResult PasteBlock(const core::EditorState& state, core::Document& document) {
  const std::int64_t start = state.BlockStart;
  const std::int64_t end = state.BlockEnd;
  // A block of exactly ImageSize bytes counts as the whole image: nothing is pasted and no message
  // is given.
  if (start + state.ImageSize - 1 == end) {
    return {};
  }
  if (end < start) {
    return {false, "The block end lies before the block start: nothing to paste."};
  }
  if (start < 0 || start >= state.ImageSize) {
    return {false, "The block starts outside the image: nothing to paste."};
  }
  // Copied aside first, so that a destination inside the block reads the original bytes.
  const auto source = document.Content().Slice(start, end - start + 1);
  const std::vector<std::uint8_t> copy(source.begin(), source.end());
  const std::int64_t destination = state.CurOffset;
  // A paste that would run past the image end is refused whole, so nothing is written.
  if (destination < 0 || destination + static_cast<std::int64_t>(copy.size()) > state.ImageSize) {
    return {false, "The block of " + std::to_string(copy.size()) +
                       " bytes does not fit between the current character and the end of the image."};
  }
  document.Write(destination, copy);
  return {true, {}};
}

void RestoreTrueCharMap(core::EditorState& state, core::Document& document) {
  const std::int32_t current = state.CurOffset;
  const core::GlyphFlags flags = state.Flags;
  // The walk starts at the page's first character. Each pass reads the character at CurOffset,
  // writes it back through the codec and steps on by one character.
  state.CurOffset = state.PageStart;
  state.Flags.TrueCharImage = true;
  state.Flags.AcwCalculation = false;
  for (int i = 0; i < core::kCharsPerPage; ++i) {
    core::ReadWorkingGlyph(state, document.Content());
    core::WriteWorkingGlyph(state, document);
    // The clamped add keeps the last steps from wrapping near the top of the offset range.
    state.CurOffset = ToInt32(static_cast<std::int64_t>(state.CurOffset) + state.CharSize());
  }
  state.CurOffset = current;
  // Only the two flags changed above are put back from the saved copy.
  state.Flags.TrueCharImage = flags.TrueCharImage;
  state.Flags.AcwCalculation = flags.AcwCalculation;
  core::ResetMap(state);
}

} // namespace karvel::files
