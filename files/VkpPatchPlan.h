#pragma once
// What applying or reverting a vkp patch would do to an image, worked out before anything
// is written: the writes, the records already applied (or already reverted) that are
// skipped, the records whose bytes do not match, and what forbids the change outright.
// Records are taken in file order to apply and in reverse order to revert, each against
// the image as the records before it left it.
//
// Some authors write addresses as the phones see them, with the flash from A0000000. A
// record at or above that base whose bytes reach past the image end is placed at its address
// less the base when its bytes lie inside the image there; a warning names the first such
// line.

#include "files/VkpPatch.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace karvel::files {

enum class PatchDirection { Apply, Revert };

struct PatchWrite {
  int Line = 0;
  std::int64_t Offset = 0;
  std::vector<std::uint8_t> Bytes;
};

enum class PlanStatus {
  Ready,       // the writes may be made
  NoRecords,   // the patch holds no records
  NothingToDo, // every record is already applied (or reverted)
  Conflicts,   // some records hold other bytes; only a forced change writes
  Errors,      // the patch has errors, reaches past the image or cannot be reverted
};

struct PatchPlan {
  PatchDirection Direction = PatchDirection::Apply;
  // Every record that would be written, conflicting ones included, in the order of writing.
  std::vector<PatchWrite> Writes;
  std::vector<VkpMessage> Errors;
  // Apply: the old bytes differ from the image. Revert: neither the new nor the old bytes
  // are there.
  std::vector<VkpMessage> Conflicts;
  std::vector<VkpMessage> Warnings;
  int Skipped = 0;             // records already applied (or reverted)
  std::size_t RecordCount = 0; // the patch's records, whatever became of them

  // Queries
  PlanStatus Status(bool force) const;
  // Forced, conflicts do not hold the writes back; errors always do.
  bool MayWrite(bool force) const { return Status(force) == PlanStatus::Ready; }
  std::int64_t ByteCount() const;
};

inline constexpr std::int64_t kPhoneFlashBase = 0xA0000000;

// Where the record's bytes start in an image of imageSize bytes: its address, or its address
// less kPhoneFlashBase; nothing when its bytes reach past the image end either way.
std::optional<std::int64_t> ImageOffset(const VkpRecord& record, std::int64_t imageSize);

PatchPlan PlanPatch(std::span<const std::uint8_t> image, const VkpPatch& patch, PatchDirection direction);

// Makes the plan's writes in bytes (which must be the image it was planned against).
void ApplyWrites(std::span<std::uint8_t> bytes, const PatchPlan& plan);

} // namespace karvel::files
