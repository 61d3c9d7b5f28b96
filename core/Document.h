#pragma once
// The image being edited, as a document: its bytes, the file it came from, the history of
// its edits and the mark of where it was last saved. Every change of image bytes goes
// through a step: a step opens with a label, its writes are journaled as (offset, old
// bytes), and it commits. Undo and redo swap the journaled bytes with the image's, so the
// history holds each changed byte once, never a copy of the image.
//
// A step may instead carry toggles of the working glyph: the cells of the pixel matrix that a
// stroke flipped while nothing was written into the image (the unwritten strokes). Those
// steps belong to the character being edited and are dropped when it is left.

#include "core/Image.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace karvel::core {

// Where the editor stood before or after a step; undo and redo bring the view back there.
struct ViewPosition {
  std::int32_t CurOffset = 0;
  std::int32_t PageStart = 0;
  std::uint8_t CharWidth = 8;
  std::uint8_t CharHeight = 12;
  bool operator==(const ViewPosition&) const = default;
};

// Bytes [Offset, Offset + Length) of the image.
struct ByteRange {
  std::int64_t Offset = 0;
  std::int64_t Length = 0;
  bool operator==(const ByteRange&) const = default;
};

// A cell of the pixel matrix, as column * kMatrixRows + row.
using GlyphCell = std::uint16_t;

// What an undo or a redo changed, so that the view can follow it.
struct StepChange {
  std::string Label;
  std::vector<ByteRange> Ranges;       // image bytes that changed, in offset order
  std::vector<GlyphCell> GlyphToggles; // working-glyph cells to flip
  ViewPosition Position;               // where the view goes
};

class Document {
public:
  // Journaled bytes kept at most; the oldest steps go first. The newest step always stays.
  static constexpr std::size_t kDefaultHistoryLimit = std::size_t{256} << 20;
  // Steps kept at most, whatever their bytes: each costs some bookkeeping beyond its bytes,
  // so a long session of single-pixel strokes stays within a few megabytes too.
  static constexpr std::size_t kMaxSteps = 20000;

  Document() = default;
  explicit Document(Image image, std::string path = {});

  // Queries
  const Image& Content() const { return image_; }
  std::int32_t Size() const { return image_.Size(); }
  std::uint8_t ByteAt(std::int64_t offset) const { return image_.ByteAt(offset); }
  // The file the bytes were opened from or last saved to; empty for a new image.
  const std::string& Path() const { return path_; }
  // The image bytes differ from the state they were opened, created or last saved in, as
  // measured by position in the history (undoing back to that state clears it). Steps that
  // only toggle the working glyph do not count.
  bool IsModified() const;
  bool CanUndo() const { return applied_ > 0; }
  bool CanRedo() const { return applied_ < steps_.size(); }
  // The label of the step Undo or Redo would take back or do again; empty when none.
  std::string UndoLabel() const;
  std::string RedoLabel() const;
  // Applied steps that only toggle the working glyph (strokes not yet written).
  bool HasGlyphSteps() const;
  // The cells the working glyph at `at` holds beyond the bytes of `record`: the toggles of
  // the applied steps made there since those bytes last changed.
  std::vector<GlyphCell> UnwrittenToggles(const ViewPosition& at, const ByteRange& record) const;
  std::size_t StepCount() const { return steps_.size(); }
  // Names the state of the bytes: a step, an undo or a redo that changes bytes, or a new
  // image, gives another serial; coming back to a state gives its serial again.
  std::uint64_t ContentSerial() const;
  // Bytes the history holds: journaled image bytes and glyph toggles.
  std::size_t HistoryBytes() const { return historyBytes_; }

  // Changes
  // New and Open: other bytes, an empty history, unmodified.
  void Reset(Image image, std::string path = {});
  void SetPath(std::string path) { path_ = std::move(path); }
  // The bytes as they are now are what the file holds.
  void MarkSaved();
  void SetHistoryLimit(std::size_t bytes);

  // Opens a step. A step already open stays open and takes the writes that follow (nested
  // commands make one step, labelled by the outermost).
  void BeginStep(std::string label, const ViewPosition& before);
  // Writes inside the image; bytes that would land outside are dropped. A write outside an
  // open step is a programming error: it fails an assertion and is refused.
  void Write(std::int64_t offset, std::span<const std::uint8_t> data);
  void WriteByte(std::int64_t offset, std::uint8_t value);
  // Cells of the working glyph the open step flipped (each cell flipped once per call).
  void RecordGlyphToggles(std::span<const GlyphCell> cells);
  // Ends the open step; returns the byte ranges it changed. A step that changed nothing is
  // not kept. Committing a step drops whatever could have been redone.
  std::vector<ByteRange> CommitStep(const ViewPosition& after);
  // Ends the open step, however deeply nested, and puts its bytes back as they were.
  std::vector<ByteRange> CancelStep();
  bool InStep() const { return open_.has_value(); }
  // The bytes the open step has written so far, changed or not; empty outside a step.
  std::vector<ByteRange> OpenRanges() const;
  // Leaving the character: steps that only toggled its working glyph are forgotten (a step
  // that also wrote bytes keeps its bytes and loses its toggles).
  void DropGlyphSteps();

  std::optional<StepChange> Undo();
  std::optional<StepChange> Redo();

private:
  struct Journal {
    std::int64_t Offset = 0;
    std::vector<std::uint8_t> Bytes; // old bytes while applied, new bytes while undone
  };
  struct Step {
    std::string Label;
    std::vector<Journal> Ranges; // sorted by offset, neither overlapping nor touching
    std::vector<GlyphCell> Toggles;
    ViewPosition Before;
    ViewPosition After;
    std::uint64_t Serial = 0;
    std::size_t Bytes() const;
  };

  void Journalize(Step& step, std::int64_t offset, std::int64_t length);
  StepChange Swap(Step& step, const ViewPosition& position);
  void Trim();

  Image image_;
  std::string path_;
  std::vector<Step> steps_;
  std::size_t applied_ = 0;
  std::optional<Step> open_;
  int depth_ = 0; // BeginStep calls not yet committed; inner ones join the outer step
  // Steps below this index hold no glyph toggles, so leaving a character looks at the steps
  // of its visit only.
  std::size_t firstGlyphStep_ = 0;
  std::size_t historyBytes_ = 0;
  std::size_t historyLimit_ = kDefaultHistoryLimit;
  std::uint64_t nextSerial_ = 1;
  std::uint64_t baseSerial_ = 0;  // the state below the oldest step kept
  std::uint64_t savedSerial_ = 0; // the state last saved, opened or created
};

} // namespace karvel::core
