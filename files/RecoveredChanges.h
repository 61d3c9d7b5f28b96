#pragma once
// What is done with a recovery journal found at start-up: its changes put on the image they
// were made on, or, when the file no longer holds those bytes, the changes alone as the
// original and edited bytes a vkp patch is made of.

#include "core/Document.h"
#include "files/RecoveryJournal.h"

#include <cstdint>
#include <span>
#include <vector>

namespace karvel::files {

// The image bytes are those the journal's changes were made on.
bool MatchesOrigin(const RecoveryOrigin& origin, std::span<const std::uint8_t> image);

// Writes the journal's changes, then its unwritten strokes, into the document (inside the
// caller's step, so that they undo as one).
void WriteRecoveredChanges(core::Document& document, const RecoveryJournal& journal);

// Two images of the journal's size that differ just where the changes left other bytes than
// the file held: Original holds the bytes the changes first replaced, Edited those they left,
// both zero elsewhere.
struct RecoveredBytes {
  std::vector<std::uint8_t> Original;
  std::vector<std::uint8_t> Edited;
};
RecoveredBytes RecoveredImages(const RecoveryJournal& journal);

} // namespace karvel::files
