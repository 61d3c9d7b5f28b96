#pragma once
// The block markers and what uses them: the hexadecimal marker fields, the "<", ">" and
// "Reset" buttons, the count of the block's characters, Paste block and True Char Map. The markers are
// view state; Paste block and True Char Map write through the document, as one step each.

#include "core/Document.h"
#include "core/EditorState.h"

#include <string>
#include <string_view>

namespace karvel::files {

// The largest count of the block's characters that is shown.
inline constexpr int kMaxShownCharCount = 255;

enum class MarkerEntryStatus {
  Set,        // the marker now holds the entered address
  OutOfRange, // the address lies outside the image: the marker stays, silently
  NotANumber, // the text is no hexadecimal number: nothing changes, Message says so
};

struct MarkerEntryResult {
  MarkerEntryStatus Status = MarkerEntryStatus::Set;
  std::string Message;
};

// Queries
// The whole characters the block holds, counted and shown for 1 to 255 characters; any other
// block, and a block that is the whole image, clears the count and hides it.
core::BlockCharCount CountBlockChars(const core::EditorState& state);

// Changes
// Stores CountBlockChars into the state's BlockChars.
void UpdateCharCount(core::EditorState& state);
// Enter in the start or end field (the keys they take are those of core::MaskKeyAllowed).
// After a number, set or not, the map is reset to the first character of its page.
MarkerEntryResult EnterBlockStart(core::EditorState& state, std::string_view text);
MarkerEntryResult EnterBlockEnd(core::EditorState& state, std::string_view text);
// The buttons below also update the count of the block's characters; the window then clears
// the code labels and redraws.
// "<": the block starts at the current character.
void MarkBlockStart(core::EditorState& state);
// ">": the block ends at the last byte of the current character. On the last character of an
// image whose size is no multiple of the character size this lies past the image end.
void MarkBlockEnd(core::EditorState& state);
// "Reset": the block is the whole image again; the count is cleared but stays shown or hidden
// as it was.
void ResetBlock(core::EditorState& state);

struct PasteResult {
  bool Pasted = false;
  std::string Message; // why nothing was pasted, when the user should know
};
// Paste block: copies the block to the current character, as through a temporary buffer so
// that overlapping ranges come out right. Does nothing for the whole image or an empty block.
// A block reaching past the image end is cut there; a block that does not fit between the
// current character and the image end is refused and the image stays as it was.
PasteResult PasteBlock(const core::EditorState& state, core::Document& document);

// True Char Map: rewrites the 32 characters of the page through the codec with "True Char
// Image" on and "ACW calculation" off, clearing the pixels at and right of each character's
// stored width. The flags come back as they were; the first character of the page becomes
// current.
void RestoreTrueCharMap(core::EditorState& state, core::Document& document);

} // namespace karvel::files
