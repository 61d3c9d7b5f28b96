/*
 * Works out what a parsed patch would do to an image without changing the image. PlanPatch walks
 * the records, in reverse when reverting, and places each one with ImageOffset. It compares the
 * record's bytes through PlannedBytes, which sees the image as the writes planned so far would
 * leave it. Each record ends as an error, a skip, or a write that may also raise a conflict or a
 * warning. PatchPlan::Status then ranks the lists, and ApplyWrites copies the writes into the real
 * bytes.
 */
#include "files/VkpPatchPlan.h"

#include "core/NumberText.h"
#include "files/FilesMessages.h"

#include <algorithm>
#include <map>

namespace karvel::files {
namespace {

// The image as the writes planned so far would leave it, without copying it: a read looks
// at the writes only where they lie.
class PlannedBytes {
public:
  PlannedBytes(std::span<const std::uint8_t> image, const std::vector<PatchWrite>& writes)
      : image_(image), writes_(writes) {}

  bool Holds(std::int64_t offset, std::span<const std::uint8_t> bytes) const {
    const auto length = static_cast<std::int64_t>(bytes.size());
    // The offset comes from ImageOffset, so offset plus the length of either the old or the new
    // bytes lies inside the image.
    const auto from = image_.subspan(static_cast<std::size_t>(offset), bytes.size());
    // With no planned write overlapping the range, the image is compared directly and nothing is
    // copied.
    if (!Touched(offset, length)) {
      return std::ranges::equal(from, bytes);
    }
    std::vector<std::uint8_t> now(from.begin(), from.end());
    // Writes are overlaid in planning order, so a later write over the same byte wins, just as
    // when ApplyWrites makes them.
    for (const PatchWrite& w : writes_) {
      const std::int64_t begin = std::max(offset, w.Offset);
      const std::int64_t end =
          std::min(offset + length, w.Offset + static_cast<std::int64_t>(w.Bytes.size()));
      for (std::int64_t at = begin; at < end; ++at) {
        now[static_cast<std::size_t>(at - offset)] = w.Bytes[static_cast<std::size_t>(at - w.Offset)];
      }
    }
    return std::ranges::equal(now, bytes);
  }

  // The last of writes_ was added.
  void Written() {
    const PatchWrite& w = writes_.back();
    std::int64_t begin = w.Offset;
    std::int64_t end = w.Offset + static_cast<std::int64_t>(w.Bytes.size());
    // Merges the new range with every stored range it overlaps or touches, which keeps covered_
    // disjoint. For example, with [0,4) and [6,8) stored, a write at [4,6) leaves the single range
    // [0,8).
    auto it = covered_.upper_bound(begin);
    if (it != covered_.begin() && std::prev(it)->second >= begin) {
      --it;
    }
    while (it != covered_.end() && it->first <= end) {
      begin = std::min(begin, it->first);
      end = std::max(end, it->second);
      it = covered_.erase(it);
    }
    covered_.emplace(begin, end);
  }

private:
  // Because the ranges are disjoint, only the range starting at or before offset and the first
  // range after it can overlap [offset, offset+length).
  bool Touched(std::int64_t offset, std::int64_t length) const {
    auto it = covered_.upper_bound(offset);
    if (it != covered_.begin() && std::prev(it)->second > offset) {
      return true;
    }
    return it != covered_.end() && it->first < offset + length;
  }

  std::span<const std::uint8_t> image_;
  const std::vector<PatchWrite>& writes_;
  std::map<std::int64_t, std::int64_t> covered_; // begin -> end of the written bytes, disjoint
};

void ByLine(std::vector<VkpMessage>& messages) {
  std::ranges::stable_sort(messages,
                           [](const VkpMessage& a, const VkpMessage& b) { return a.Line < b.Line; });
}

} // namespace

// Errors outrank everything, and conflicts block only when not forced. A plan whose records were
// all skipped, or left alone because undo was disabled, has nothing to do.
PlanStatus PatchPlan::Status(bool force) const {
  if (!Errors.empty()) {
    return PlanStatus::Errors;
  }
  if (RecordCount == 0) {
    return PlanStatus::NoRecords;
  }
  if (!Conflicts.empty() && !force) {
    return PlanStatus::Conflicts;
  }
  return Writes.empty() ? PlanStatus::NothingToDo : PlanStatus::Ready;
}

std::int64_t PatchPlan::ByteCount() const {
  std::int64_t bytes = 0;
  for (const PatchWrite& w : Writes) {
    bytes += static_cast<std::int64_t>(w.Bytes.size());
  }
  return bytes;
}

std::optional<std::int64_t> ImageOffset(const VkpRecord& record, std::int64_t imageSize) {
  // The plain address is tried first. So in a 16 MB image, a 4-byte record at A0001000 lands at
  // 1000 only because A0001004 lies past the end.
  if (record.Address + record.Span() <= imageSize) {
    return record.Address;
  }
  const std::int64_t fromBase = record.Address - kPhoneFlashBase;
  if (fromBase >= 0 && fromBase + record.Span() <= imageSize) {
    return fromBase;
  }
  return std::nullopt;
}

PatchPlan PlanPatch(std::span<const std::uint8_t> image, const VkpPatch& patch, PatchDirection direction) {
  // Reading errors and warnings are carried over and sorted together with the planning messages at
  // the end.
  PatchPlan plan{direction, {}, patch.Errors, {}, patch.Warnings, 0, patch.Records.size()};
  PlannedBytes now(image, plan.Writes);
  const bool revert = direction == PatchDirection::Revert;
  const auto size = static_cast<std::int64_t>(image.size());
  // Only the first record placed below its written address is named, however many others follow.
  const auto phone = std::ranges::find_if(patch.Records, [&](const VkpRecord& r) {
    const std::optional<std::int64_t> offset = ImageOffset(r, size);
    return offset && *offset != r.Address;
  });
  if (phone != patch.Records.end()) {
    plan.Warnings.push_back({phone->Line, core::Message(messages::PhoneAddresses)});
  }
  const auto plan1 = [&](const VkpRecord& r) {
    const int line = r.Line;
    const std::optional<std::int64_t> offset = ImageOffset(r, size);
    if (!offset) {
      plan.Errors.push_back({line, core::Message(messages::ReachesPastImageEnd,
                                                 {core::Hex8(static_cast<std::uint32_t>(r.Address))})});
      return;
    }
    std::span<const std::uint8_t> target = r.New;
    if (revert) {
      // A record the patch keeps from undo needs no old data either.
      if (!r.Pragmas.Undo) {
        plan.Warnings.push_back({line, core::Message(messages::UndoDisabledHere)});
        return;
      }
      if (!r.HasOld()) {
        plan.Errors.push_back({line, core::Message(messages::NoOldToRevertTo)});
        return;
      }
      // Reverting restores only as many old bytes as there are new ones: 4 old and 2 new bytes
      // restore the first 2. Add guarantees that the old data is at least that long.
      target = std::span<const std::uint8_t>(r.Old).first(r.New.size());
    }
    if (now.Holds(*offset, target)) {
      ++plan.Skipped;
      if (revert ? r.Pragmas.WarnIfOldExistOnUndo : r.Pragmas.WarnIfNewExistOnApply) {
        plan.Warnings.push_back(
            {line, core::Message(revert ? messages::AlreadyReverted : messages::AlreadyApplied)});
      }
      return;
    }
    // Reverting needs the new bytes to be present; applying checks the old bytes only when they
    // are given. A conflicting record still plans its write, so that a forced change makes it.
    if (revert && !now.Holds(*offset, r.New)) {
      plan.Conflicts.push_back({line, core::Message(messages::HoldsNeither)});
    } else if (!revert && r.HasOld() && !now.Holds(*offset, r.Old)) {
      plan.Conflicts.push_back({line, core::Message(messages::OldBytesDiffer)});
    } else if (!revert && !r.HasOld() && r.Pragmas.WarnNoOldOnApply) {
      plan.Warnings.push_back({line, core::Message(messages::NoOldUnchecked)});
    }
    plan.Writes.push_back({line, *offset, {target.begin(), target.end()}});
    // PlannedBytes learns of each write at once, so that later records are compared against it.
    now.Written();
  };
  if (revert) {
    std::for_each(patch.Records.rbegin(), patch.Records.rend(), plan1);
  } else {
    std::ranges::for_each(patch.Records, plan1);
  }
  ByLine(plan.Errors);
  ByLine(plan.Conflicts);
  ByLine(plan.Warnings);
  return plan;
}

void ApplyWrites(std::span<std::uint8_t> bytes, const PatchPlan& plan) {
  for (const PatchWrite& w : plan.Writes) {
    // A write that falls outside bytes is passed over.
    if (w.Offset >= 0 &&
        w.Offset + static_cast<std::int64_t>(w.Bytes.size()) <= static_cast<std::int64_t>(bytes.size())) {
      std::ranges::copy(w.Bytes, bytes.begin() + w.Offset);
    }
  }
}

} // namespace karvel::files
