#pragma once
// What applying or reverting a vkp patch would do to an image, worked out before anything
// is written: the writes, the records already applied (or already reverted) that are
// skipped, the records whose bytes do not match, and what forbids the change outright.
// Records are taken in file order to apply and in reverse order to revert, each against
// the image as the records before it left it.

#include "files/VkpPatch.h"

#include <cstdint>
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
  int Skipped = 0; // records already applied (or reverted)

  // Queries
  PlanStatus Status(bool force) const;
  // Forced, conflicts do not hold the writes back; errors always do.
  bool MayWrite(bool force) const { return Status(force) == PlanStatus::Ready; }
  std::int64_t ByteCount() const;
};

PatchPlan PlanPatch(std::span<const std::uint8_t> image, const VkpPatch& patch, PatchDirection direction);

// Makes the plan's writes in bytes (which must be the image it was planned against).
void ApplyWrites(std::span<std::uint8_t> bytes, const PatchPlan& plan);

} // namespace karvel::files
