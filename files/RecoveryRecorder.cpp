/*
 * Keeps journaled_ in step with the image so that each journal record carries both the bytes a
 * change replaced and the bytes it wrote. Reset drops any journal and copies new bytes. Changed
 * and SetUnwrittenStrokes open the file lazily through Open, append records, then call
 * DropJournalIfClean, which removes the file once modified_ and strokes_ are both false.
 */
#include "files/RecoveryRecorder.h"

#include <algorithm>
#include <ctime>

namespace karvel::files {

void RecoveryRecorder::Reset(std::span<const std::uint8_t> image, std::string path) {
  // Discard clears both flags and any file before the copy is taken, so the next Open hashes these
  // new bytes.
  Discard();
  path_ = std::move(path);
  journaled_.assign(image.begin(), image.end());
}

void RecoveryRecorder::Open() {
  if (file_) {
    return;
  }
  RecoveryOrigin origin;
  origin.Path = path_;
  origin.Size = static_cast<std::int64_t>(journaled_.size());
  origin.Hash = ImageHash(journaled_);
  origin.Started = static_cast<std::int64_t>(std::time(nullptr));
  file_ = std::make_unique<RecoveryFile>(folder_, origin);
}

void RecoveryRecorder::Changed(std::span<const std::uint8_t> image, std::span<const core::ByteRange> ranges,
                               bool modified) {
  modified_ = modified;
  std::vector<RecoveryWrite> writes;
  for (const core::ByteRange& range : ranges) {
    // Ranges are clamped to the shorter of image and journaled_, so a range running past either
    // end is cut and one wholly outside is skipped; e.g. offset 10, length 8 over 14 bytes gives
    // 10 to 14.
    const std::int64_t size = static_cast<std::int64_t>(std::min(image.size(), journaled_.size()));
    const std::int64_t begin = std::clamp<std::int64_t>(range.Offset, 0, size);
    const std::int64_t end = std::clamp<std::int64_t>(range.Offset + range.Length, begin, size);
    if (begin == end) {
      continue;
    }
    const auto from = static_cast<std::size_t>(begin);
    const auto to = static_cast<std::size_t>(end);
    RecoveryWrite write;
    write.Offset = begin;
    write.Old.assign(journaled_.begin() + static_cast<std::ptrdiff_t>(from),
                     journaled_.begin() + static_cast<std::ptrdiff_t>(to));
    write.New.assign(image.begin() + static_cast<std::ptrdiff_t>(from),
                     image.begin() + static_cast<std::ptrdiff_t>(to));
    writes.push_back(std::move(write));
  }
  if (!writes.empty()) {
    // Open hashes journaled_, so it must run before the patch below.
    Open(); // before the copy changes: the journal starts from the bytes as opened
    for (const RecoveryWrite& write : writes) {
      std::copy(write.New.begin(), write.New.end(),
                journaled_.begin() + static_cast<std::ptrdiff_t>(write.Offset));
    }
    file_->Append(RecordKind::Change, std::move(writes));
  }
  DropJournalIfClean();
}

void RecoveryRecorder::SetUnwrittenStrokes(std::int64_t offset, std::span<const std::uint8_t> record) {
  const std::int64_t size = static_cast<std::int64_t>(journaled_.size());
  // some is true only for a nonempty record that fits inside journaled_ from offset; any other
  // record counts as no strokes.
  const bool some = !record.empty() && offset >= 0 && offset <= size &&
                    static_cast<std::int64_t>(record.size()) <= size - offset;
  if (!some && !strokes_) {
    return;
  }
  std::vector<RecoveryWrite> writes;
  if (some) {
    const auto from = journaled_.begin() + static_cast<std::ptrdiff_t>(offset);
    writes.push_back(
        {offset, {from, from + static_cast<std::ptrdiff_t>(record.size())}, {record.begin(), record.end()}});
  }
  strokes_ = some;
  Open();
  // When strokes were journaled and are now gone, an empty Glyph record is still appended to say
  // so; journaled_ is never patched here because the strokes are not in the image.
  file_->Append(RecordKind::Glyph, std::move(writes));
  DropJournalIfClean();
}

void RecoveryRecorder::DropJournalIfClean() {
  if (file_ && !modified_ && !strokes_) {
    file_->Remove();
    file_.reset();
  }
}

void RecoveryRecorder::Flush() {
  if (file_) {
    file_->Flush();
  }
}

void RecoveryRecorder::Discard() {
  if (file_) {
    file_->Remove();
    file_.reset();
  }
  modified_ = false;
  strokes_ = false;
}

} // namespace karvel::files
