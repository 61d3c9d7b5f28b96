/*
 * Tests the file commands on an editor state and its document. ProposedBlockName builds a block
 * file name from the markers and options, and MergeIn copies a file's bytes into the image from
 * the page start. SaveImage and SaveBlock write the whole image or the marked block. NewFile
 * resets the state and the firmware analysis to a blank image. A failed command leaves the image
 * and the files on disk as they were and puts the reason in the result's message.
 */
#include "files/ImageFiles.h"
#include "core/SessionReset.h"
#include "files/NewFile.h"
#include "tests/support/ReadOnly.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <sstream>

namespace karvel::files {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Bytes 1, 2, 3 and on, wrapping after 255, so saved bytes show the offsets they came from;
// offsets 10..12 hold 11, 12 and 13.
Bytes Counting(std::size_t size) {
  Bytes bytes(size);
  std::iota(bytes.begin(), bytes.end(), std::uint8_t{1});
  return bytes;
}

core::EditorState MakeState(core::Document& doc, Bytes bytes) {
  core::EditorState state;
  core::ReplaceImage(state, doc, core::Image(std::move(bytes)));
  doc.BeginStep("Merge", {}); // the commands write inside a step, as the session runs them
  // With the end on the last byte, the default block is the whole image.
  state.BlockEnd = state.ImageSize - 1;
  return state;
}

TEST(ImageFilesTest, ProposedBlockNames) {
  core::Document doc;
  core::EditorState state = MakeState(doc, Bytes(0x400));
  state.BlockStart = 0x100;
  state.BlockEnd = 0x1FF;
  state.CharWidth = 16;
  state.CharHeight = 12;
  struct Case {
    bool addr, size;
    std::string name;
  };
  // The address part is the start and end in eight hex digits, and the size part is width x height
  // in two decimal digits each. The extension remains when both are off.
  const Case cases[] = {{true, true, "block_00000100-000001FF_16x12_.bin"},
                        {true, false, "block_00000100-000001FF.bin"},
                        {false, true, "16x12_.bin"},
                        {false, false, ".bin"}};
  for (const Case& c : cases) {
    state.Options.AddrPrefix = c.addr;
    state.Options.SizePrefix = c.size;
    EXPECT_EQ(ProposedBlockName(state), c.name);
  }
  state.CharWidth = 8;
  state.CharHeight = 2;
  EXPECT_EQ(ProposedBlockName(state), ".bin");
  state.Options.SizePrefix = true;
  // With 8 x 2 the size is zero-padded to 08x02.
  EXPECT_EQ(ProposedBlockName(state), "08x02_.bin");
}

// The room runs from PageStart to the image end: 2112 - 416 = 1696 bytes fit, and 1697 is refused.
TEST(ImageFilesTest, MergeFillsTheRoomUpToTheImageEndAndNoMore) {
  testing::TempDir dir;
  const std::int32_t pageStart = 416;
  const auto fits = dir.WriteFile("fits.bin", Counting(2112 - pageStart));
  const auto tooBig = dir.WriteFile("big.bin", Counting(2112 - pageStart + 1));

  core::Document doc;
  core::EditorState state = MakeState(doc, Bytes(2112));
  state.PageStart = pageStart;
  state.CurOffset = pageStart + 26;
  const CommandResult refused = MergeIn(state, doc, tooBig.string());
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.Message, "Filesize 1697 too big to merge ! ");
  // The refused merge changed neither the size nor the zero bytes, and it left the cursor where it
  // was.
  EXPECT_EQ(doc.Content().Bytes().size(), 2112u);
  EXPECT_TRUE(std::all_of(doc.Content().Bytes().begin(), doc.Content().Bytes().end(),
                          [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(state.CurOffset, pageStart + 26);

  const CommandResult merged = MergeIn(state, doc, fits.string());
  EXPECT_TRUE(merged.ok);
  EXPECT_TRUE(merged.Message.empty());
  const auto bytes = doc.Content().Bytes();
  EXPECT_EQ(bytes[pageStart - 1], 0);
  EXPECT_EQ(Bytes(bytes.begin() + pageStart, bytes.end()), Counting(2112 - pageStart));
  // After a merge the cursor moves to the page start and the image keeps its size.
  EXPECT_EQ(state.CurOffset, pageStart);
  EXPECT_EQ(state.ImageSize, 2112);
}

TEST(ImageFilesTest, MergeOfAnEmptyOrMissingFile) {
  testing::TempDir dir;
  core::Document doc;
  core::EditorState state = MakeState(doc, Counting(100));
  state.CurOffset = 13;
  // An empty file merges nothing, yet the cursor still moves to the page start, 0 here.
  EXPECT_TRUE(MergeIn(state, doc, dir.WriteFile("empty.bin", "").string()).ok);
  EXPECT_EQ(state.CurOffset, 0);
  EXPECT_EQ(Bytes(doc.Content().Bytes().begin(), doc.Content().Bytes().end()), Counting(100));

  state.CurOffset = 13;
  // A file that does not exist gives a silent success and leaves the cursor where it was.
  const CommandResult missing = MergeIn(state, doc, (dir / "nothing.bin").string());
  EXPECT_TRUE(missing.ok);
  EXPECT_TRUE(missing.Message.empty());
  EXPECT_EQ(state.CurOffset, 13);

  // A folder fails with the system's reason in the message.
  const CommandResult folder = MergeIn(state, doc, dir.Path().string());
  EXPECT_FALSE(folder.ok);
  EXPECT_NE(folder.Message.find("Is a directory"), std::string::npos);
}

TEST(ImageFilesTest, SaveWritesTheWholeImageAndSaveBlockItsBytes) {
  testing::TempDir dir;
  core::Document doc;
  core::EditorState state = MakeState(doc, Counting(64));
  ASSERT_TRUE(SaveImage(doc.Content(), (dir / "all.bin").string()).ok);
  EXPECT_EQ(ReadAll(dir / "all.bin"), Counting(64));

  // Default markers: the whole image.
  ASSERT_TRUE(SaveBlock(state, doc.Content(), (dir / "block.bin").string()).ok);
  EXPECT_EQ(ReadAll(dir / "block.bin"), Counting(64));

  // The markers are inclusive: 10..12 saves three bytes, holding 11, 12 and 13.
  state.BlockStart = 10;
  state.BlockEnd = 12;
  ASSERT_TRUE(SaveBlock(state, doc.Content(), (dir / "block.bin").string()).ok);
  EXPECT_EQ(ReadAll(dir / "block.bin"), (Bytes{11, 12, 13}));

  // An end past the image end is cut there.
  state.BlockStart = 60;
  // On a 64-byte image, 60..70 saves offsets 60..63 only.
  state.BlockEnd = 70;
  ASSERT_TRUE(SaveBlock(state, doc.Content(), (dir / "block.bin").string()).ok);
  EXPECT_EQ(ReadAll(dir / "block.bin"), (Bytes{61, 62, 63, 64}));
}

TEST(ImageFilesTest, SaveBlockRefusesABlockThatEndsBeforeItStarts) {
  testing::TempDir dir;
  const auto target = dir.WriteFile("keep.bin", "keep");
  core::Document doc;
  core::EditorState state = MakeState(doc, Counting(64));
  state.BlockStart = 20;
  state.BlockEnd = 19;
  // SaveBlockBytes reports the problem by itself, and SaveBlock refuses before writing the target,
  // which still holds "keep".
  EXPECT_FALSE(SaveBlockBytes(state, doc.Content()).Problem.empty());
  const CommandResult result = SaveBlock(state, doc.Content(), target.string());
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.Message, "The block end lies before the block start: there is no block to save.");
  EXPECT_EQ(ReadAll(target), Bytes({'k', 'e', 'e', 'p'}));
}

TEST(ImageFilesTest, AFailedSaveKeepsTheOldFileAndGivesTheReason) {
  testing::TempDir dir;
  const auto target = dir.WriteFile("locked/fw.bin", "old image");
  core::Document doc;
  core::EditorState state = MakeState(doc, Counting(64));
  CommandResult save, block;
  {
    // The file too: a folder alone that takes no new files still lets the file be overwritten.
    testing::ReadOnly fileGuard(target);
    // Both saves run while the file and its folder are held read-only by the two guards.
    testing::ReadOnly guard(target.parent_path());
    if (!guard.Available() || !fileGuard.Available()) {
      GTEST_SKIP() << "this file system cannot make a folder read-only";
    }
    save = SaveImage(doc.Content(), target.string());
    block = SaveBlock(state, doc.Content(), target.string());
  }
  for (const CommandResult& r : {save, block}) {
    EXPECT_FALSE(r.ok);
    // rfind from position 0 tests that the message begins with the quoted path.
    EXPECT_EQ(r.Message.rfind("Cannot save \"" + target.string() + "\": ", 0), 0u) << r.Message;
  }
  EXPECT_EQ(ReadAll(target), Bytes({'o', 'l', 'd', ' ', 'i', 'm', 'a', 'g', 'e'}));
}

TEST(ImageFilesTest, NewAfterOpenGivesTheBlankImage) {
  core::Document doc;
  core::EditorState state = MakeState(doc, Counting(5000));
  state.FileName = "/tmp/fw.bin";
  state.OpenedFile = "/tmp/fw.bin";
  state.PageStart = 416;
  state.CurOffset = 429;
  state.BlockStart = 13;
  state.BlockEnd = 25;
  state.BlockChars.Shown = true;
  firmware::Analysis analysis;
  analysis.Db.DbMatched = true;
  analysis.Id.PhoneModel = "C65";
  analysis.Area.FontsFound = true;

  // A 5000-byte image becomes 2112 zero bytes, so the block spans 0..0x83F (2111). Positions go
  // back to 0 and the analysis flags are cleared, while OpenedFile is kept.
  NewFile(state, doc, analysis, core::Settings{});
  EXPECT_EQ(state.ImageSize, 2112);
  EXPECT_TRUE(std::all_of(doc.Content().Bytes().begin(), doc.Content().Bytes().end(),
                          [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(state.FileName, "blank.bin");
  EXPECT_EQ(state.BlockStart, 0);
  EXPECT_EQ(state.BlockEnd, 0x83F);
  EXPECT_EQ(state.PageStart, 0);
  EXPECT_EQ(state.CurOffset, 0);
  EXPECT_FALSE(state.BlockChars.Shown);
  EXPECT_EQ(state.OpenedFile, "/tmp/fw.bin");
  EXPECT_FALSE(analysis.Db.DbMatched);
  EXPECT_TRUE(analysis.Id.PhoneModel.empty());
  EXPECT_FALSE(analysis.Area.FontsFound);
  EXPECT_FALSE(analysis.Db.ScriptSwitchOffered);
}

} // namespace
} // namespace karvel::files
