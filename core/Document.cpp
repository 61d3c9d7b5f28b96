/*
 * Keeps the edit history of the image. Writes inside an open step first copy the old value of each
 * byte the step has not yet touched into the step's sorted journal, and only then change the
 * image. CommitStep cuts the journal down to the runs that really changed, then appends the step
 * in place of any redoable ones. Undo and Redo swap the journal bytes with the image, so an entry
 * holds old bytes while applied and new bytes while undone. applied_ splits steps_ into applied
 * and redoable steps, and every change of steps_ also updates firstGlyphStep_, historyBytes_ and
 * the serials that IsModified compares.
 */
#include "core/Document.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace karvel::core {
namespace {

// Unchanged bytes shorter than this between two changed runs stay in one journal entry, so
// that a scattered change does not cost an entry per byte.
constexpr std::int64_t kJoinGap = 16;

} // namespace

// Trim and historyBytes_ add and subtract this value, so it must not change while the step sits in
// steps_. Swap keeps each entry's length, and DropGlyphSteps subtracts the toggles it clears
// itself.
std::size_t Document::Step::Bytes() const {
  std::size_t bytes = Toggles.size() * sizeof(GlyphCell);
  for (const Journal& j : Ranges) {
    bytes += j.Bytes.size();
  }
  return bytes;
}

Document::Document(Image image, std::string path) : image_(std::move(image)), path_(std::move(path)) {}

bool Document::IsModified() const {
  // ContentSerial skips steps without bytes, so toggle-only strokes never mark the document
  // modified.
  return ContentSerial() != savedSerial_;
}

std::string Document::UndoLabel() const {
  return CanUndo() ? steps_[applied_ - 1].Label : std::string();
}

std::string Document::RedoLabel() const {
  return CanRedo() ? steps_[applied_].Label : std::string();
}

bool Document::HasGlyphSteps() const {
  // The min keeps the scan empty when firstGlyphStep_ lies above applied_. Steps below
  // firstGlyphStep_ hold no toggles and are not looked at.
  const auto first = steps_.begin() + static_cast<std::ptrdiff_t>(std::min(firstGlyphStep_, applied_));
  return std::any_of(first, steps_.begin() + static_cast<std::ptrdiff_t>(applied_),
                     [](const Step& s) { return !s.Toggles.empty(); });
}

std::vector<GlyphCell> Document::UnwrittenToggles(const ViewPosition& at, const ByteRange& record) const {
  std::vector<GlyphCell> cells;
  // Walks down from the newest applied step and stops at the first one made elsewhere or writing
  // the record. Example: A writes the record, then B toggles {3} and C toggles {3, 5} at `at`. The
  // walk gives {3, 5, 3}, and flipping cell 3 twice leaves only 5.
  for (std::size_t i = applied_; i > firstGlyphStep_; --i) {
    const Step& s = steps_[i - 1];
    const bool touches = std::any_of(s.Ranges.begin(), s.Ranges.end(), [&](const Journal& j) {
      // Half-open overlap: an entry ending exactly at record.Offset does not count.
      return j.Offset < record.Offset + record.Length &&
             record.Offset < j.Offset + static_cast<std::int64_t>(j.Bytes.size());
    });
    if (s.Before != at || s.After != at || touches) {
      break;
    }
    cells.insert(cells.end(), s.Toggles.begin(), s.Toggles.end());
  }
  return cells;
}

void Document::Reset(Image image, std::string path) {
  image_ = std::move(image);
  path_ = std::move(path);
  steps_.clear();
  applied_ = 0;
  open_.reset();
  depth_ = 0;
  firstGlyphStep_ = 0;
  historyBytes_ = 0;
  // nextSerial_ is never reset, so the new image's state gets a serial no earlier state had.
  baseSerial_ = nextSerial_++;
  savedSerial_ = baseSerial_;
}

void Document::MarkSaved() {
  savedSerial_ = ContentSerial();
}

void Document::SetHistoryLimit(std::size_t bytes) {
  historyLimit_ = bytes;
  Trim();
}

void Document::BeginStep(std::string label, const ViewPosition& before) {
  // Only the outermost call opens the step; inner labels and positions are dropped.
  if (depth_++ > 0) {
    return;
  }
  open_ = Step{};
  open_->Label = std::move(label);
  open_->Before = before;
}

void Document::Write(std::int64_t offset, std::span<const std::uint8_t> data) {
  if (!open_) {
    // With assertions compiled out, the write is only refused.
    assert(!"image bytes written outside a step");
    return;
  }
  const std::int64_t begin = std::max<std::int64_t>(offset, 0);
  // Clips to the image. Example: offset -2, 5 bytes, Size 10 give begin 0 and end 3, so data[2..5)
  // lands at offset 0.
  const std::int64_t end = std::min<std::int64_t>(offset + static_cast<std::int64_t>(data.size()), Size());
  if (begin >= end) {
    return;
  }
  // Must run before image_.Write, or the journal would copy the new bytes.
  Journalize(*open_, begin, end - begin);
  image_.Write(begin,
               data.subspan(static_cast<std::size_t>(begin - offset), static_cast<std::size_t>(end - begin)));
}

void Document::WriteByte(std::int64_t offset, std::uint8_t value) {
  Write(offset, std::span<const std::uint8_t>(&value, 1));
}

void Document::RecordGlyphToggles(std::span<const GlyphCell> cells) {
  if (!open_) {
    // Toggles recorded outside a step are dropped.
    return;
  }
  open_->Toggles.insert(open_->Toggles.end(), cells.begin(), cells.end());
}

// Keeps the old bytes of [offset, offset + length) that the step has not journaled yet,
// merging them with the entries they overlap or touch.
void Document::Journalize(Step& step, std::int64_t offset, std::int64_t length) {
  std::vector<Journal>& ranges = step.Ranges;
  const std::int64_t end = offset + length;
  // The first entry that ends at or after offset, and the first that starts after end.
  auto first = std::lower_bound(ranges.begin(), ranges.end(), offset, [](const Journal& j, std::int64_t at) {
    // An entry that ends exactly at offset counts, so touching entries merge and the journal keeps
    // no adjacent entries.
    return j.Offset + static_cast<std::int64_t>(j.Bytes.size()) < at;
  });
  auto last = std::upper_bound(first, ranges.end(), end,
                               [](std::int64_t at, const Journal& j) { return at < j.Offset; });
  if (first == last) {
    // No entry met: the current image bytes are the old ones, inserted at first to keep offset
    // order.
    const auto bytes = image_.Slice(offset, length);
    ranges.insert(first, Journal{offset, std::vector<std::uint8_t>(bytes.begin(), bytes.end())});
    return;
  }
  const std::int64_t start = std::min(offset, first->Offset);
  const auto& tail = *(last - 1);
  const std::int64_t stop = std::max(end, tail.Offset + static_cast<std::int64_t>(tail.Bytes.size()));
  Journal merged{start, {}};
  merged.Bytes.reserve(static_cast<std::size_t>(stop - start));
  std::int64_t at = start;
  // Gaps come from the image, which this step has not written there; entries keep their bytes,
  // since the image under them may already have changed. Example: entries [10,12) and [15,17) with
  // a write of [11,16) give [10,17), with 12..14 taken from the image.
  for (auto it = first; it != last; ++it) {
    const auto gap = image_.Slice(at, it->Offset - at);
    merged.Bytes.insert(merged.Bytes.end(), gap.begin(), gap.end());
    merged.Bytes.insert(merged.Bytes.end(), it->Bytes.begin(), it->Bytes.end());
    at = it->Offset + static_cast<std::int64_t>(it->Bytes.size());
  }
  const auto rest = image_.Slice(at, stop - at);
  merged.Bytes.insert(merged.Bytes.end(), rest.begin(), rest.end());
  const auto pos = ranges.erase(first, last);
  ranges.insert(pos, std::move(merged));
}

std::vector<ByteRange> Document::CommitStep(const ViewPosition& after) {
  // A nested commit only counts down and returns no ranges.
  if (depth_ == 0 || --depth_ > 0) {
    return {};
  }
  Step step = std::move(*open_);
  open_.reset();
  // Only the bytes that really changed stay in the journal.
  std::vector<Journal> changed;
  for (Journal& j : step.Ranges) {
    const auto now = image_.Slice(j.Offset, static_cast<std::int64_t>(j.Bytes.size()));
    const std::int64_t n = static_cast<std::int64_t>(j.Bytes.size());
    std::int64_t i = 0;
    while (i < n) {
      // Skips bytes that ended equal to their old value.
      while (i < n && j.Bytes[static_cast<std::size_t>(i)] == now[static_cast<std::size_t>(i)]) {
        ++i;
      }
      if (i == n) {
        break;
      }
      std::int64_t runEnd = i;
      std::int64_t same = 0;
      // Extends the run until kJoinGap equal bytes follow the last change. With changes at 3 and
      // 10 and equal bytes between, one entry covers [3,11).
      for (std::int64_t k = i; k < n && same < kJoinGap; ++k) {
        if (j.Bytes[static_cast<std::size_t>(k)] != now[static_cast<std::size_t>(k)]) {
          runEnd = k + 1;
          same = 0;
        } else {
          ++same;
        }
      }
      // A run covering the whole entry moves it instead of copying it.
      if (i == 0 && runEnd == n) {
        changed.push_back(std::move(j));
        break;
      }
      changed.push_back(
          Journal{j.Offset + i, std::vector<std::uint8_t>(j.Bytes.begin() + i, j.Bytes.begin() + runEnd)});
      i = runEnd;
    }
  }
  step.Ranges = std::move(changed);
  // A step that changed nothing is dropped before the redo steps are cut, so they stay redoable.
  if (step.Ranges.empty() && step.Toggles.empty()) {
    return {};
  }
  step.After = after;
  step.Serial = nextSerial_++;
  for (std::size_t i = applied_; i < steps_.size(); ++i) {
    historyBytes_ -= steps_[i].Bytes();
  }
  steps_.resize(applied_);
  // Truncation may leave firstGlyphStep_ past the end.
  firstGlyphStep_ = std::min(firstGlyphStep_, steps_.size());
  // A step without toggles raises the mark only when it sits at the top, so no toggle step ever
  // lies below firstGlyphStep_.
  if (step.Toggles.empty() && firstGlyphStep_ == steps_.size()) {
    ++firstGlyphStep_;
  }
  std::vector<ByteRange> ranges;
  for (const Journal& j : step.Ranges) {
    ranges.push_back({j.Offset, static_cast<std::int64_t>(j.Bytes.size())});
  }
  historyBytes_ += step.Bytes();
  steps_.push_back(std::move(step));
  applied_ = steps_.size();
  // Trim may drop older steps, but never this one.
  Trim();
  return ranges;
}

std::vector<ByteRange> Document::CancelStep() {
  if (depth_ == 0) {
    return {};
  }
  // However deeply nested, the step closes; the outer commits that follow find depth 0 and return
  // nothing.
  depth_ = 0;
  Step step = std::move(*open_);
  open_.reset();
  std::vector<ByteRange> ranges;
  for (Journal& j : step.Ranges) {
    // Entries of an open step hold the old bytes, so writing them back restores the image; toggles
    // are discarded.
    image_.Write(j.Offset, j.Bytes);
    ranges.push_back({j.Offset, static_cast<std::int64_t>(j.Bytes.size())});
  }
  return ranges;
}

std::vector<ByteRange> Document::OpenRanges() const {
  std::vector<ByteRange> ranges;
  if (open_) {
    for (const Journal& j : open_->Ranges) {
      ranges.push_back({j.Offset, static_cast<std::int64_t>(j.Bytes.size())});
    }
  }
  return ranges;
}

void Document::DropGlyphSteps() {
  // Compacts the steps from firstGlyphStep_ in place, keeping those with bytes. Example:
  // firstGlyphStep_ 2, steps 2 (toggles), 3 (bytes), 4 (toggles), applied_ 4. Step 3 moves to
  // index 2, and applied_ and firstGlyphStep_ both become 3.
  std::size_t kept = firstGlyphStep_;
  std::size_t applied = std::min(applied_, firstGlyphStep_);
  for (std::size_t i = firstGlyphStep_; i < steps_.size(); ++i) {
    Step& s = steps_[i];
    // Dropped steps hold no bytes, so their toggles are all they added to historyBytes_.
    historyBytes_ -= s.Toggles.size() * sizeof(GlyphCell);
    s.Toggles = {};
    if (s.Ranges.empty()) {
      continue;
    }
    applied += i < applied_ ? 1 : 0;
    if (kept != i) {
      steps_[kept] = std::move(s);
    }
    ++kept;
  }
  steps_.resize(kept);
  applied_ = applied;
  firstGlyphStep_ = kept;
}

StepChange Document::Swap(Step& step, const ViewPosition& position) {
  StepChange change{step.Label, {}, step.Toggles, position};
  for (Journal& j : step.Ranges) {
    // Swapping twice restores both sides, so Undo and Redo share this path; flipping toggles is
    // its own inverse, so both pass the same list.
    image_.SwapBytes(j.Offset, j.Bytes);
    change.Ranges.push_back({j.Offset, static_cast<std::int64_t>(j.Bytes.size())});
  }
  return change;
}

std::optional<StepChange> Document::Undo() {
  if (open_) {
    // Cancelling first lets the swap meet the image as the applied steps left it.
    CancelStep();
  }
  if (!CanUndo()) {
    return std::nullopt;
  }
  Step& step = steps_[--applied_];
  return Swap(step, step.Before);
}

std::optional<StepChange> Document::Redo() {
  if (open_) {
    CancelStep();
  }
  if (!CanRedo()) {
    return std::nullopt;
  }
  Step& step = steps_[applied_++];
  return Swap(step, step.After);
}

void Document::Trim() {
  // Only steps that are applied can leave from the bottom: the state below them is then the
  // new base. The newest step always stays.
  std::size_t drop = 0;
  while ((historyBytes_ > historyLimit_ || steps_.size() - drop > kMaxSteps) && drop + 1 < steps_.size() &&
         drop < applied_) {
    const Step& s = steps_[drop];
    historyBytes_ -= s.Bytes();
    if (!s.Ranges.empty()) {
      // The state after a dropped byte step becomes the base, so undoing to the bottom, or a saved
      // serial of that step, still names the right state.
      baseSerial_ = s.Serial;
    }
    ++drop;
  }
  if (drop > 0) {
    steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(drop));
    applied_ -= drop;
    firstGlyphStep_ = firstGlyphStep_ > drop ? firstGlyphStep_ - drop : 0;
  }
}

std::uint64_t Document::ContentSerial() const {
  // The newest applied step that wrote bytes names the state; otherwise the base does.
  for (std::size_t i = applied_; i > 0; --i) {
    if (!steps_[i - 1].Ranges.empty()) {
      return steps_[i - 1].Serial;
    }
  }
  return baseSerial_;
}

} // namespace karvel::core
