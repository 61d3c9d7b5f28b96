#pragma once
// How a change of the image or of the working glyph becomes one step of the document's
// history, and how an undo or a redo brings the editor back to it. The session runs every
// command through ApplyStep and every mouse stroke through OpenStroke/CloseStroke, and
// redraws what the returned effect names.

#include "core/Document.h"
#include "core/EditorState.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace karvel::core {

// The body of a step: what runs over the editor state and the document; its writes make one
// step.
using StepBody = std::function<void(EditorState&, Document&)>;

// Where the character shown after a command comes from. A glyph command (a stroke, a roll,
// Paste, Clear, Write) leaves the working glyph as the truth; after an image command (Paste
// block, True Char Map, Merge) the current character is read anew when its bytes changed or
// the command moved to another one.
enum class CharSource { Glyph, Image };

// What a step, an undo or a redo changed, so that the view redraws just that.
struct StepEffect {
  std::vector<ByteRange> Ranges; // image bytes that changed
  bool GlyphChanged = false;     // the working glyph or the bytes of the current record
  bool Moved = false;            // another offset, page or format
  // Bytes a dropped stroke wrote and put back: as before the stroke, but shown changed while
  // it lasted.
  std::vector<ByteRange> Restored;
};

// Queries
ViewPosition PositionOf(const EditorState& state);
// True when any range overlaps bytes [offset, offset + length).
bool Touches(std::span<const ByteRange> ranges, std::int64_t offset, std::int64_t length);
// The cells of the matrix that differ, as column * kMatrixRows + row.
std::vector<GlyphCell> ChangedCells(const CharMatrix& before, const CharMatrix& after);
// The working glyph holds strokes not yet written into the image: the canvas marks it, and
// the close, New and Open guard counts it as a change.
bool HoldsUnwrittenStrokes(const EditorState& state, const Document& document);

// Changes
void FlipCells(CharMatrix& matrix, std::span<const GlyphCell> cells);
// Runs the body as the step `label`: opened at the position before, committed at the
// position after, with the glyph cells it changed.
StepEffect ApplyStep(EditorState& state, Document& document, const std::string& label, const StepBody& body,
                     CharSource source);
inline constexpr const char* kDrawLabel = "Draw";
// A mouse stroke, press to release, is one step, kDrawLabel for the pencil and the tool's name for
// the others: OpenStroke at the press returns the glyph as it was, which CloseStroke at the
// release compares with the glyph now.
CharMatrix OpenStroke(const EditorState& state, Document& document, const std::string& label = kDrawLabel);
// What becomes of a stroke that leaves every pixel as it found it. A pencil click is an edit
// the user made and is kept (with AutoWrite it stores the glyph, width byte and all). A tool's
// press-drag-release is dropped: the bytes it wrote on the way are put back and no step is
// made.
enum class UnchangedStroke { Keep, Drop };
StepEffect CloseStroke(const EditorState& state, Document& document, const CharMatrix& before,
                       UnchangedStroke unchanged = UnchangedStroke::Keep);
// Going to another character, or reading this one anew: the strokes not written into the
// image are forgotten and the glyph at CurOffset is decoded.
void EnterCurrentChar(EditorState& state, Document& document);
// Undo and Redo: the bytes swap back, the view goes to the step's position and the working
// glyph is the one stored there with the strokes not yet written. Nothing when there is no
// step to take back or do again.
std::optional<StepEffect> UndoStep(EditorState& state, Document& document);
std::optional<StepEffect> RedoStep(EditorState& state, Document& document);

} // namespace karvel::core
