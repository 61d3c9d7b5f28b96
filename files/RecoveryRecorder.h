#pragma once
// Keeps the recovery journal of one open image as it is edited: told of every change of the
// image's bytes and of the unwritten strokes, it writes what rebuilds them, and removes the
// journal when there is nothing left to lose (saved, discarded, or undone back to the file).
//
// It holds a copy of the bytes as last journaled, so that each change is written with the
// bytes it replaced (a patch with old bytes can be made of it when the file is gone) and the
// hash of the bytes as opened is taken only when the first change needs it.

#include "core/Document.h"
#include "files/RecoveryFile.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace karvel::files {

class RecoveryRecorder {
public:
  explicit RecoveryRecorder(std::string folder) : folder_(std::move(folder)) {}

  // Queries
  // The journal's file while there is one.
  std::string JournalFile() const { return file_ ? file_->Path() : std::string(); }
  // Why the journal cannot be written; empty while it can (or while there is none).
  std::string Error() const { return file_ ? file_->Error() : std::string(); }

  // Changes
  // New, Open and Save: image holds what the file at path holds (a new image: no path).
  // The journal of the earlier bytes goes.
  void Reset(std::span<const std::uint8_t> image, std::string path);
  // A step, an undo or a redo changed ranges of image; modified: the image differs from the
  // file now.
  void Changed(std::span<const std::uint8_t> image, std::span<const core::ByteRange> ranges, bool modified);
  // The strokes not yet written into the image: the record they would write at offset, or
  // none (an empty record).
  void SetUnwrittenStrokes(std::int64_t offset, std::span<const std::uint8_t> record);
  // Returns once everything is in the file (before the program ends on a signal).
  void Flush();
  // The changes were discarded: the journal goes.
  void Discard();

private:
  void Open();
  void DropJournalIfClean();

  std::string folder_;
  std::string path_;
  std::vector<std::uint8_t> journaled_; // the image as the journal has it
  std::unique_ptr<RecoveryFile> file_;
  bool modified_ = false;
  bool strokes_ = false; // the journal holds unwritten strokes
};

} // namespace karvel::files
