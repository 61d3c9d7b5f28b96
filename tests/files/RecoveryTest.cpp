/*
 * Tests the recovery journal. RecoveryRecorder appends a record for every committed step, undo,
 * redo and stroke to a file under a folder. FindRecoverableJournals offers only journals whose
 * writer has ended, and WriteRecoveredChanges replays one onto the reopened file inside one step.
 * Session ties a Document to a recorder, passing on each change's ranges and the modified flag.
 * Rebuilt ends the session without saving and rebuilds the image from the file and its journal.
 * Other tests cover journal removal once nothing would be lost, folder permissions, large changes,
 * journals cut or damaged anywhere, and rebuilding when the original file is gone.
 */
#include "files/RecoveredChanges.h"
#include "files/RecoveryFile.h"
#include "files/RecoveryJournal.h"
#include "files/RecoveryRecorder.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>

namespace karvel::files {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Byte i is (7 i + 3) mod 256, so neighbouring bytes differ and a misplaced write shows.
Bytes Numbered(std::size_t size) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) {
    bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  }
  return bytes;
}

// A document opened from a file in the folder, its recorder journaling into recovery/.
struct Session {
  // Members initialize in declaration order: the folder and file need dir, and the document and
  // recorder need those paths.
  testing::TempDir dir;
  std::string folder = (dir / "recovery").string();
  std::string file = dir.WriteFile("fw.bin", Numbered(4096)).string();
  core::Document document{core::Image(Numbered(4096)), file};
  std::unique_ptr<RecoveryRecorder> recorder = std::make_unique<RecoveryRecorder>(folder);

  // Reset gives the recorder the bytes as opened and the file path, which become the journal's
  // origin before any change is recorded.
  Session() { recorder->Reset(Bytes(Numbered(4096)), file); }
  // The program ends without saving (killed, say): its journal stays for the next start.
  void End() { recorder.reset(); }
  std::span<const std::uint8_t> Image() const { return document.Content().Bytes(); }
  void Step(std::int64_t offset, const Bytes& bytes) {
    document.BeginStep("Edit", {});
    document.Write(offset, bytes);
    // CommitStep returns the ranges the step wrote, and only those are journaled.
    Record(document.CommitStep({}));
  }
  void Undo() { Record(document.Undo()->Ranges); }
  void Redo() { Record(document.Redo()->Ranges); }
  void Record(const std::vector<core::ByteRange>& ranges) {
    // The modified flag is passed along, so an undo back to the file's bytes can drop the journal
    // (see NothingIsLeftOnceThereIsNothingToLose).
    recorder->Changed(Image(), ranges, document.IsModified());
  }
  std::vector<RecoverableJournal> Found() const { return FindRecoverableJournals(folder, file); }
  // The bytes a new start rebuilds from the file and the journal it finds, once this one ended.
  Bytes Rebuilt() {
    // The recorder must end first, because a journal still held by a live writer is not offered.
    End();
    const auto found = Found();
    EXPECT_EQ(found.size(), 1u);
    if (found.empty()) {
      return {};
    }
    const Bytes opened = testing::ReadBytes(file);
    // The file on disk must still match the origin the journal recorded, or replaying onto it
    // would be wrong.
    EXPECT_TRUE(MatchesOrigin(found[0].Journal.Origin, opened));
    core::Document again(core::Image(opened), file);
    again.BeginStep("Recovered changes", {});
    WriteRecoveredChanges(again, found[0].Journal);
    again.CommitStep({});
    const auto bytes = again.Content().Bytes();
    return {bytes.begin(), bytes.end()};
  }
};

TEST(RecoveryTest, StepsUndoRedoAndStrokesAreRebuiltExactly) {
  Session s;
  s.Step(10, {1, 2, 3});
  s.Step(11, {9, 9, 9, 9});
  s.Step(4000, Bytes(96, 0xEE));
  s.Undo();
  s.Undo();
  s.Redo();
  s.Step(2000, {5});
  const Bytes strokes{0xAA, 0x55};
  // Strokes not yet written into the image are journaled too, at offset 300, and the rebuilt image
  // must include them.
  s.recorder->SetUnwrittenStrokes(300, strokes);

  Bytes expected(s.Image().begin(), s.Image().end());
  std::copy(strokes.begin(), strokes.end(), expected.begin() + 300);
  EXPECT_EQ(s.Rebuilt(), expected);
  const auto found = s.Found();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].Journal.Edits, 8); // four steps, two undos and a redo, and the strokes
  // The journal stores the path in canonical form, not as the session gave it.
  EXPECT_EQ(found[0].Journal.Origin.Path, fs::weakly_canonical(s.file).string());
  EXPECT_EQ(found[0].Journal.Origin.Size, 4096);
  EXPECT_FALSE(found[0].Journal.CutShort);
}

TEST(RecoveryTest, StrokesDroppedWithTheirCharacterAreNotRebuilt) {
  Session s;
  s.Step(10, {1, 2, 3});
  s.recorder->SetUnwrittenStrokes(300, Bytes{0xAA});
  // Offset -1 with no bytes drops the earlier strokes, so only the one step counts as an edit.
  s.recorder->SetUnwrittenStrokes(-1, {});
  EXPECT_EQ(s.Rebuilt(), Bytes(s.Image().begin(), s.Image().end()));
  EXPECT_EQ(s.Found()[0].Journal.Edits, 1);
}

TEST(RecoveryTest, NothingIsLeftOnceThereIsNothingToLose) {
  struct Case {
    const char* name;
    void (*finish)(Session&);
  };
  for (const Case& c : {
           // Saving, discarding and undoing back to the file each leave nothing to recover, and
           // each must delete the journal.
           Case{"saved", [](Session& s) { s.recorder->Reset(s.Image(), s.file); }},
           Case{"discarded", [](Session& s) { s.recorder->Discard(); }},
           Case{"undone back to the file", [](Session& s) { s.Undo(); }},
       }) {
    SCOPED_TRACE(c.name);
    Session s;
    s.Step(10, {1, 2, 3});
    ASSERT_TRUE(fs::exists(s.recorder->JournalFile()));
    c.finish(s);
    // An empty JournalFile means the recorder holds no journal at all.
    EXPECT_TRUE(s.recorder->JournalFile().empty());
    s.End();
    EXPECT_TRUE(s.Found().empty());
    // Not even an empty journal file may stay behind.
    EXPECT_TRUE(fs::is_empty(s.folder));
  }
}

TEST(RecoveryTest, AJournalInUseIsNotOfferedAndWindowsNeverMix) {
  Session s;
  s.Step(1, {1});
  // A second writer on the same folder and file, as another window would make.
  auto other = std::make_unique<RecoveryFile>(s.folder, RecoveryOrigin{s.file, 4096, 0, 0});
  other->Append(RecordKind::Change, {RecoveryWrite{5, {0}, {1}}});
  other->Flush();
  // This process holds both: neither is offered, even to itself.
  const auto none = [&] { return FindRecoverableJournals(s.folder).empty(); };
  EXPECT_TRUE(none());
  const std::string otherFile = other->Path();
  other.reset(); // its writer ended without saving: offered, apart from the one still in use
  const auto found = FindRecoverableJournals(s.folder);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].File, otherFile);
  EXPECT_NE(s.recorder->JournalFile(), otherFile);
  // After removal, only the session's own journal remains, and that one is still in use.
  RemoveJournal(found[0].File);
  EXPECT_TRUE(none());
  EXPECT_TRUE(fs::exists(s.recorder->JournalFile()));
}

TEST(RecoveryTest, TheFolderIsPrivate) {
  testing::TempDir dir;
  const std::string folder = (dir / "state/karvel/recovery").string();
  fs::create_directories(folder);
  ::chmod(folder.c_str(), 0755);
  RecoveryRecorder recorder(folder);
  // An empty path stands for an image with no file behind it.
  recorder.Reset(Bytes(16, 0), {});
  recorder.Changed(Bytes(16, 1), std::vector<core::ByteRange>{{0, 16}}, true);
  struct stat info {};
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(recorder.JournalFile().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(RecoveryTest, ALargeChangeIsWrittenWholeAndInOrder) {
  testing::TempDir dir;
  // The change is four times RecoveryFile::kDirectLimit, so it is larger than the direct-write
  // limit.
  const std::size_t size = 4 * RecoveryFile::kDirectLimit;
  RecoveryRecorder recorder((dir / "recovery").string());
  const Bytes blank(size, 0);
  recorder.Reset(blank, {}); // a new image
  Bytes merged = Numbered(size);
  recorder.Changed(merged, std::vector<core::ByteRange>{{0, static_cast<std::int64_t>(size)}}, true);
  merged[7] = 0x77; // a small change right after: it must land after the large one
  recorder.Changed(merged, std::vector<core::ByteRange>{{7, 1}}, true);
  // Flush puts both records on disk, so the journal can be read while the recorder still holds it.
  recorder.Flush();
  const auto found = FindRecoverableJournals((dir / "recovery").string());
  EXPECT_TRUE(found.empty()); // still held by the recorder
  const RecoveryJournal journal = *ReadRecoveryJournal(testing::ReadBytes(recorder.JournalFile()));
  // With no file, the origin is matched against the blank bytes given to Reset.
  EXPECT_TRUE(journal.Origin.Path.empty());
  EXPECT_TRUE(MatchesOrigin(journal.Origin, blank));
  core::Document rebuilt{core::Image(blank)};
  rebuilt.BeginStep("Recovered changes", {});
  WriteRecoveredChanges(rebuilt, journal);
  rebuilt.CommitStep({});
  EXPECT_TRUE(std::equal(merged.begin(), merged.end(), rebuilt.Content().Bytes().begin()));
}

TEST(RecoveryTest, AJournalCutAnywhereKeepsTheWholeRecordsBeforeTheCut) {
  const RecoveryOrigin origin{"/images/fw.bin", 64, ImageHash(Bytes(64, 1)), 1700000000};
  const std::vector<RecoveryWrite> first{{0, {1, 1}, {2, 3}}, {60, {1}, {9}}};
  const std::vector<RecoveryWrite> second{{1, {3}, {4}}};
  Bytes bytes = EncodeRecoveryHeader(origin);
  const std::size_t header = bytes.size();
  const Bytes a = EncodeRecoveryRecord(RecordKind::Change, first);
  bytes.insert(bytes.end(), a.begin(), a.end());
  const Bytes b = EncodeRecoveryRecord(RecordKind::Change, second);
  bytes.insert(bytes.end(), b.begin(), b.end());
  // Every prefix of the journal is read, from empty to whole.
  for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
    SCOPED_TRACE(cut);
    const auto journal = ReadRecoveryJournal(std::span(bytes).first(cut));
    if (cut < header) {
      EXPECT_FALSE(journal.has_value());
      continue;
    }
    ASSERT_TRUE(journal.has_value());
    EXPECT_EQ(journal->Origin, origin);
    // For example, a cut anywhere inside record b keeps only record a, so whole is 1 and there are
    // two writes.
    const int whole = cut >= header + a.size() + b.size() ? 2 : cut >= header + a.size() ? 1 : 0;
    EXPECT_EQ(journal->Edits, whole);
    EXPECT_EQ(journal->Writes.size(), whole == 0 ? 0u : whole == 1 ? 2u : 3u);
    // A cut is short unless it falls exactly at the end of the header, the end of record a or the
    // end of the journal.
    EXPECT_EQ(journal->CutShort, cut != header + a.size() && cut != header && cut != bytes.size());
  }
  // A changed byte in a record, or a write outside the image, ends the journal there.
  Bytes flipped = bytes;
  // Flipping a bit 20 bytes into record b rejects b but keeps a.
  flipped[header + a.size() + 20] ^= 1;
  EXPECT_EQ(ReadRecoveryJournal(flipped)->Edits, 1);
  Bytes outside = EncodeRecoveryHeader(origin);
  const Bytes far =
      EncodeRecoveryRecord(RecordKind::Change, std::vector<RecoveryWrite>{{63, {0, 0}, {1, 1}}});
  outside.insert(outside.end(), far.begin(), far.end());
  EXPECT_EQ(ReadRecoveryJournal(outside)->Edits, 0);
  EXPECT_TRUE(ReadRecoveryJournal(outside)->CutShort);
}

TEST(RecoveryTest, ChangesWhoseFileIsGoneBecomeTheBytesOfAPatch) {
  RecoveryJournal journal;
  journal.Origin.Size = 8;
  // The writes overlap at byte 3. Original keeps the first old value, 0x21, and Edited the last
  // new one, 0x41. The glyph write at 6 gives 0x70 over 0x61, and bytes never written are zero.
  journal.Writes = {{2, {0x20, 0x21}, {0x30, 0x31}}, {3, {0x31}, {0x41}}, {6, {0x60}, {0x61}}};
  journal.Glyph = {{6, {0x61}, {0x70}}};
  const RecoveredBytes images = RecoveredImages(journal);
  EXPECT_EQ(images.Original, (Bytes{0, 0, 0x20, 0x21, 0, 0, 0x60, 0}));
  EXPECT_EQ(images.Edited, (Bytes{0, 0, 0x30, 0x41, 0, 0, 0x70, 0}));
}

} // namespace
} // namespace karvel::files
