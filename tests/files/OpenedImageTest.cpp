/*
 * Tests OpenedImage, which keeps the image as it was opened and tells whether a byte range of a
 * later image differs from it. It also tests RevertToOpenedEdit, which builds an edit that puts
 * chosen records back to those opened bytes.
 */
#include "files/OpenedImage.h"

#include "core/EditSteps.h"
#include "core/SessionReset.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace karvel::files {
namespace {

// Byte i holds i + 1 for sizes up to 255, so no byte is zero and a write of zeros changes every
// byte.
core::Image Counting(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  std::iota(bytes.begin(), bytes.end(), std::uint8_t{1});
  return core::Image(bytes);
}

TEST(OpenedImageTest, TellsWhichBytesDifferFromTheOpenedFile) {
  OpenedImage opened;
  core::Image image = Counting(32);
  EXPECT_FALSE(opened.Differs(core::Image(32), 0, 32)) << "no file opened: nothing counts as changed";

  opened.Opened(image);
  image.WriteByte(5, 0xEE);
  // The range 4..6 covers byte 5, the only one changed.
  EXPECT_TRUE(opened.Differs(image, 4, 3));
  EXPECT_TRUE(opened.Differs(image, 5, 1));
  // The range 0..4 ends just before byte 5.
  EXPECT_FALSE(opened.Differs(image, 0, 5));
  EXPECT_FALSE(opened.Differs(image, 6, 100)) << "both end at the image's end";
  EXPECT_FALSE(opened.Differs(image, 5, 0));

  // A larger image (after New) reaches past the opened file: those bytes count as changed.
  EXPECT_TRUE(opened.Differs(Counting(40), 30, 4));
  // Bytes 20..23 lie inside the opened 32 and hold the same counting values, so they do not
  // differ.
  EXPECT_FALSE(opened.Differs(Counting(40), 20, 4));

  // Forget clears the opened image, after which no range differs.
  opened.Forget();
  EXPECT_FALSE(opened.Known());
  EXPECT_FALSE(opened.Differs(image, 5, 1));
}

TEST(OpenedImageTest, RevertPutsBackTheChosenRecordsAsOneStep) {
  core::EditorState state;
  core::Document document;
  core::ReplaceImage(state, document, Counting(64));
  OpenedImage opened;
  opened.Opened(document.Content());
  document.BeginStep("Edit", core::PositionOf(state));
  document.Write(0, std::vector<std::uint8_t>(64, 0));
  document.CommitStep(core::PositionOf(state));

  // Records at 13 and 39 go back; 26 stays changed; the part of 60 past the image is dropped.
  const std::vector<core::ByteRange> records = {{13, 13}, {39, 13}, {60, 13}};
  // The record at 60 reaches 73, but only bytes 60..63 exist in the 64-byte image, so only those
  // are put back.
  const Edit revert = RevertToOpenedEdit(opened, records);
  core::ApplyStep(state, document, revert.Label, revert.Run, revert.Source);
  EXPECT_EQ(document.UndoLabel(), "Revert to Opened");
  // One step is the zero-filling edit and the other is the revert.
  EXPECT_EQ(document.StepCount(), 2u);
  for (std::int64_t i = 0; i < 64; ++i) {
    // For example, byte 13 goes back to 14, byte 26 stays 0, and byte 63 goes back to 64.
    const bool reverted = (i >= 13 && i < 26) || (i >= 39 && i < 52) || i >= 60;
    EXPECT_EQ(document.ByteAt(i), reverted ? static_cast<std::uint8_t>(i + 1) : 0) << "byte " << i;
  }
  core::UndoStep(state, document);
  EXPECT_EQ(document.ByteAt(13), 0);
}

} // namespace
} // namespace karvel::files
