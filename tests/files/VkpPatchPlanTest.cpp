// Applying and reverting a vkp patch against an image: the writes, the records already
// done, the conflicts that only a forced change writes past, the refusals, and the round
// trip of our own export in every mode.

#include "files/VkpPatchPlan.h"
#include "files/VkpExport.h"
#include "tests/files/VkpMessagePrint.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace karvel::files {

namespace {

using Bytes = std::vector<std::uint8_t>;

// 00 01 02 ... 0F.
Bytes Counting() {
  // The bytes equal their offsets, so any changed byte is easy to spot in a result.
  Bytes bytes(16);
  std::iota(bytes.begin(), bytes.end(), 0);
  return bytes;
}

// Takes the buffer by value and returns a copy with part written at offset at; the caller's buffer
// stays as it was.
Bytes With(Bytes bytes, std::size_t at, const Bytes& part) {
  std::ranges::copy(part, bytes.begin() + static_cast<std::ptrdiff_t>(at));
  return bytes;
}

// Reads the patch text and plans it against the image in one step; reading errors end up in the
// plan.
PatchPlan Plan(const Bytes& image, const std::string& text,
               PatchDirection direction = PatchDirection::Apply) {
  return PlanPatch(image, ReadVkpPatch(text), direction);
}

// Works on a copy and performs the plan's writes whatever its status, so cases with errors still
// show what the sound records would write.
Bytes Applied(Bytes image, const PatchPlan& plan) {
  ApplyWrites(image, plan);
  return image;
}

// Short names for the two directions used across the case table.
constexpr auto kApply = PatchDirection::Apply;
constexpr auto kRevert = PatchDirection::Revert;

// One row per scenario: the status without and with force, the image after the writes, and the
// messages by patch line.
struct PlanCase {
  const char* what;
  Bytes image;
  std::string text;
  PatchDirection direction;
  PlanStatus status;              // unforced
  PlanStatus forced;              // forced
  Bytes result;                   // after the forced writes
  std::vector<LineText> problems; // errors, else conflicts
  std::vector<LineText> warnings;
};

// Every case is planned once and checked for both statuses, the writes, the problems and the
// warnings.
TEST(VkpPatchPlanTest, ApplyAndRevertAgainstTheImage) {
  const Bytes plain = Counting();
  // The patched image differs from the plain one only at offsets 4 and 5, which hold AA BB.
  const Bytes patched = With(plain, 4, {0xAA, 0xBB});
  // Each record is checked against the image as the earlier ones leave it. In records in turn, 4:
  // AA BB sees the AA that 4: 04 AA wrote, and reverting undoes the last record first. In
  // conflict, offset 5 holds 55 instead of 05, so only force writes past it. Phone addresses from
  // A0000000 map to offsets with one warning; an explicit -A0000000 offset needs none. Reads or
  // writes past offset 15 are errors even when forced.
  const std::vector<PlanCase> cases = {
      {"apply", plain, "4: 0405 AABB", kApply, PlanStatus::Ready, PlanStatus::Ready, patched, {}, {}},
      {"already applied",
       patched,
       "4: 0405 AABB",
       kApply,
       PlanStatus::NothingToDo,
       PlanStatus::NothingToDo,
       patched,
       {},
       {{1, "already applied; skipped"}}},
      {"partly applied",
       With(plain, 8, {0xCC}),
       "4: 0405 AABB\n8: 08 CC",
       kApply,
       PlanStatus::Ready,
       PlanStatus::Ready,
       With(patched, 8, {0xCC}),
       {},
       {{2, "already applied; skipped"}}},
      {"conflict",
       With(plain, 5, {0x55}),
       "3: 03 33\n4: 0405 AABB",
       kApply,
       PlanStatus::Conflicts,
       PlanStatus::Ready,
       With(patched, 3, {0x33}),
       {{2, "the old bytes differ from the image"}},
       {}},
      {"longer old data checked in full",
       With(plain, 6, {0x66}),
       "4: 040506 AABB",
       kApply,
       PlanStatus::Conflicts,
       PlanStatus::Ready,
       With(patched, 6, {0x66}),
       {{1, "the old bytes differ from the image"}},
       {}},
      {"no old data",
       plain,
       "4: AABB",
       kApply,
       PlanStatus::Ready,
       PlanStatus::Ready,
       patched,
       {},
       {{1, "no old data; the bytes there are not checked"}}},
      {"no old data, unwarned",
       plain,
       "#pragma disable warn_no_old_on_apply\n4: AABB\n"
       "#pragma enable warn_no_old_on_apply",
       kApply,
       PlanStatus::Ready,
       PlanStatus::Ready,
       patched,
       {},
       {}},
      {"past the image end",
       plain,
       "4: AA\nE: 0E0F00 AABBCC",
       kApply,
       PlanStatus::Errors,
       PlanStatus::Errors,
       With(plain, 4, {0xAA}),
       {{2, "the bytes at 0000000E reach past the image end"}},
       {{1, "no old data; the bytes there are not checked"}}},
      {"phone addresses",
       plain,
       "4: 04 AA\nA0000005: 05 BB\nA0000006: 06 CC",
       kApply,
       PlanStatus::Ready,
       PlanStatus::Ready,
       With(patched, 6, {0xCC}),
       {},
       {{2, "phone addresses taken from A0000000"}}},
      {"phone address after an offset",
       plain,
       "+2\nA0000002: 0405 AABB\n+0",
       kApply,
       PlanStatus::Ready,
       PlanStatus::Ready,
       patched,
       {},
       {{2, "phone addresses taken from A0000000"}}},
      {"offset from the phone's flash base",
       plain,
       "-A0000000\nA0000004: 0405 AABB\n+0",
       kApply,
       PlanStatus::Ready,
       PlanStatus::Ready,
       patched,
       {},
       {}},
      {"phone address past the image either way",
       plain,
       "A000000F: 0F00 AABB",
       kApply,
       PlanStatus::Errors,
       PlanStatus::Errors,
       plain,
       {{1, "the bytes at A000000F reach past the image end"}},
       {}},
      {"no records",
       plain,
       "; nothing but a comment\n",
       kApply,
       PlanStatus::NoRecords,
       PlanStatus::NoRecords,
       plain,
       {},
       {}},
      {"patch error",
       plain,
       "4: 0405 AABB\n5: ABC",
       kApply,
       PlanStatus::Errors,
       PlanStatus::Errors,
       patched,
       {{2, "odd number of hexadecimal digits"}},
       {}},
      {"records in turn",
       plain,
       "4: 04 AA\n4: AA BB",
       kApply,
       PlanStatus::Ready,
       PlanStatus::Ready,
       With(plain, 4, {0xBB}),
       {},
       {}},
      {"revert", patched, "4: 0405 AABB", kRevert, PlanStatus::Ready, PlanStatus::Ready, plain, {}, {}},
      {"revert longer old",
       patched,
       "4: 040506 AABB",
       kRevert,
       PlanStatus::Ready,
       PlanStatus::Ready,
       plain,
       {},
       {}},
      {"already reverted",
       plain,
       "4: 0405 AABB",
       kRevert,
       PlanStatus::NothingToDo,
       PlanStatus::NothingToDo,
       plain,
       {},
       {{1, "already reverted; skipped"}}},
      {"revert in reverse order",
       With(plain, 4, {0xBB}),
       "4: 04 AA\n4: AA BB",
       kRevert,
       PlanStatus::Ready,
       PlanStatus::Ready,
       plain,
       {},
       {}},
      {"revert holds neither",
       With(plain, 4, {0x11, 0x22}),
       "4: 0405 AABB",
       kRevert,
       PlanStatus::Conflicts,
       PlanStatus::Ready,
       plain,
       {{1, "holds neither the new nor the old bytes"}},
       {}},
      {"revert without old data",
       patched,
       "3: 03 33\n4: AABB",
       kRevert,
       PlanStatus::Errors,
       PlanStatus::Errors,
       patched,
       {{2, "no old data to revert to"}},
       {{1, "already reverted; skipped"}}},
      {"revert with old data of FF",
       With(plain, 4, {0xAA}),
       "#pragma enable old_equal_ff\n4: AA\n#pragma disable old_equal_ff",
       kRevert,
       PlanStatus::Ready,
       PlanStatus::Ready,
       With(plain, 4, {0xFF}),
       {},
       {}},
      {"revert phone addresses",
       patched,
       "A0000004: 0405 AABB",
       kRevert,
       PlanStatus::Ready,
       PlanStatus::Ready,
       plain,
       {},
       {{1, "phone addresses taken from A0000000"}}},
      {"revert no records", plain, "", kRevert, PlanStatus::NoRecords, PlanStatus::NoRecords, plain, {}, {}},
      {"undo disabled",
       patched,
       "#pragma disable undo\n4: AABB\n#pragma enable undo\n8: 08 CC",
       kRevert,
       PlanStatus::NothingToDo,
       PlanStatus::NothingToDo,
       patched,
       {},
       {{2, "not reverted: the patch disables undo here"}, {4, "already reverted; skipped"}}},
  };
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(c.what);
    const PatchPlan plan = Plan(c.image, c.text, c.direction);
    // Without force a conflict blocks the plan; with force conflicts no longer count, but errors
    // and nothing-to-do remain.
    EXPECT_EQ(plan.Status(false), c.status);
    EXPECT_EQ(plan.Status(true), c.forced);
    // Writing without force is allowed exactly when the unforced status is Ready.
    EXPECT_EQ(plan.MayWrite(false), c.status == PlanStatus::Ready);
    EXPECT_EQ(Applied(c.image, plan), c.result);
    // Reading and range errors take precedence; only when there are none are the conflicts
    // compared.
    EXPECT_EQ(English(plan.Errors.empty() ? plan.Conflicts : plan.Errors), c.problems);
    EXPECT_EQ(English(plan.Warnings), c.warnings);
  }
}

TEST(VkpPatchPlanTest, CountsTheRecordsAndBytesWritten) {
  // The record at 8 is already in the image, so it is skipped, and the other two are written.
  const PatchPlan plan = Plan(With(Counting(), 8, {0xCC}), "4: 0405 AABB\n8: 08 CC\nA: 0A0B0C 112233");
  EXPECT_EQ(plan.Writes.size(), 2U);
  // Two bytes at 4 plus three at 0x0A; the old data's length does not count.
  EXPECT_EQ(plan.ByteCount(), 5);
  EXPECT_EQ(plan.Skipped, 1);
}

// A patch exported from a file and its edited image applies to the file and gives the image
// exactly; with Safe it reverts too.
TEST(VkpPatchPlanTest, OurExportRoundTripsInEveryMode) {
  // The fixed seed makes the random file and edits the same on every run.
  std::mt19937 random(20);
  Bytes disk(0x1000);
  for (std::uint8_t& b : disk) {
    b = static_cast<std::uint8_t>(random());
  }
  Bytes image = disk;
  for (int change = 0; change < 60; ++change) {
    // Starting below the size minus 40 keeps even a 40-byte edit inside the buffer.
    const std::size_t at = random() % (image.size() - 40);
    // Every tenth edit is up to 40 bytes long, the others 1 to 3, so both long runs and scattered
    // bytes occur.
    const std::size_t length = 1 + random() % (change % 10 == 0 ? 40 : 3);
    for (std::size_t i = 0; i < length; ++i) {
      image[at + i] = static_cast<std::uint8_t>(random());
    }
  }
  // A firmware summary is set, so the summary comment line must read back without warnings too.
  const VkpHeader header{"KARVEL 5.3", "225", "13.12.2026", "10:00:00", std::string("C65 v50")};
  for (const bool smart : {true, false}) {
    for (const bool safe : {true, false}) {
      // 1, 2, 16 and 255 run from one byte per line up to the largest align kept after clamping.
      for (const int align : {1, 2, 16, 255}) {
        SCOPED_TRACE(testing::Message() << "Smart " << smart << " Safe " << safe << " Align " << align);
        const VkpResult exported = BuildVkpExport(disk, image, header, {smart, safe, align});
        ASSERT_EQ(exported.Status, VkpStatus::Changes);
        const VkpPatch patch = ReadVkpPatch(exported.Text);
        ASSERT_TRUE(patch.Errors.empty());
        EXPECT_TRUE(patch.Warnings.empty());
        const PatchPlan apply = PlanPatch(disk, patch, kApply);
        ASSERT_TRUE(apply.MayWrite(false));
        // Applying the export to the file must give the edited image byte for byte.
        EXPECT_EQ(Applied(disk, apply), image);
        // Once applied, every record matches its new bytes, so planning again finds nothing to do.
        EXPECT_EQ(PlanPatch(image, patch, kApply).Status(false), PlanStatus::NothingToDo);
        if (safe) {
          const PatchPlan revert = PlanPatch(image, patch, kRevert);
          ASSERT_TRUE(revert.MayWrite(false));
          EXPECT_EQ(Applied(image, revert), disk);
        } else {
          // Without safe the records carry no old data, so a revert is an error even when forced.
          EXPECT_EQ(PlanPatch(image, patch, kRevert).Status(true), PlanStatus::Errors);
        }
      }
    }
  }
}

} // namespace
} // namespace karvel::files
