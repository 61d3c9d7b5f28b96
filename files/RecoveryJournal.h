#pragma once
// The journal that rebuilds unsaved work after a crash, a kill or a lost session. It names
// the file the image was opened from (its path, size and a hash of its bytes as opened) and
// then, append-only, every change of image bytes since: each committed step, undo and redo as
// the bytes it changed, old and new, so that a step costs only its own bytes. The strokes of
// the working glyph that are not written yet are kept as the record they would write; the
// last such record counts.
//
// The file is framed in records, each with its length and a hash, so that a record cut off by
// a kill is recognised and left out: what was written before it stays usable.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace karvel::files {

// What the journal's changes were made on.
struct RecoveryOrigin {
  std::string Path;         // empty: a new image never saved, of Size zero bytes
  std::int64_t Size = 0;    // bytes of the image
  std::uint64_t Hash = 0;   // ImageHash of the bytes
  std::int64_t Started = 0; // seconds since 1970 of the first unsaved change
  bool operator==(const RecoveryOrigin&) const = default;
};

// The hash the journal keeps of an image's bytes (64-bit XXH3).
std::uint64_t ImageHash(std::span<const std::uint8_t> bytes);

// Bytes [Offset, Offset + New.size()) of the image, which were Old and became New.
struct RecoveryWrite {
  std::int64_t Offset = 0;
  std::vector<std::uint8_t> Old;
  std::vector<std::uint8_t> New;
  bool operator==(const RecoveryWrite&) const = default;
};

enum class RecordKind : std::uint8_t {
  Change = 1, // a committed step, an undo or a redo
  Glyph = 2,  // the unwritten strokes as the record they would write; none when empty
};

// The journal read back.
struct RecoveryJournal {
  RecoveryOrigin Origin;
  std::vector<RecoveryWrite> Writes; // of the changes, in order
  std::vector<RecoveryWrite> Glyph;  // the last unwritten strokes, if any
  int Edits = 0;                     // changes, and the unwritten strokes as one more
  bool CutShort = false;             // a record at the end was incomplete or damaged
};

// The bytes of a journal's start, and of one record.
std::vector<std::uint8_t> EncodeRecoveryHeader(const RecoveryOrigin& origin);
std::vector<std::uint8_t> EncodeRecoveryRecord(RecordKind kind, std::span<const RecoveryWrite> writes);

// Reads a journal's bytes; nullopt when its start is not a journal's. Records that name bytes
// outside the image, and everything after them, are left out as damaged.
std::optional<RecoveryJournal> ReadRecoveryJournal(std::span<const std::uint8_t> bytes);

} // namespace karvel::files
