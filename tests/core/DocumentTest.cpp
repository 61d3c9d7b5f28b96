/*
 * Tests for the Document undo journal. Writes are accepted only between BeginStep and CommitStep
 * or CancelStep; each committed step keeps only the bytes that changed, as merged ByteRanges, and
 * Undo or Redo swaps them back and returns the step's label, view position, ranges and glyph
 * toggles. History is bounded both by a byte limit and by kMaxSteps, the modified mark follows the
 * saved position in the history, and glyph-only steps hold toggled cells instead of bytes.
 */
#include "core/Document.h"
#include "core/SessionReset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace karvel::core {
namespace {

std::vector<std::uint8_t> Bytes(const Document& doc) {
  return {doc.Content().Bytes().begin(), doc.Content().Bytes().end()};
}

// Byte i holds i modulo 256, so any untouched or restored byte can be checked against its offset;
// byte 300, for example, holds 44.
Document Numbered(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) {
    bytes[i] = static_cast<std::uint8_t>(i);
  }
  return Document(Image(std::move(bytes)), "dump.bin");
}

// Like any write here, this must run inside a step.
void Fill(Document& doc, std::int64_t offset, std::size_t length, std::uint8_t value) {
  doc.Write(offset, std::vector<std::uint8_t>(length, value));
}

TEST(DocumentTest, UndoAndRedoSwapTheStepsBytesAndReturnToItsPositions) {
  Document doc = Numbered(64);
  const auto start = Bytes(doc);
  const ViewPosition before{10, 0, 8, 12};
  const ViewPosition after{23, 13, 16, 14};
  doc.BeginStep("Roll left", before);
  Fill(doc, 10, 4, 0xEE);
  Fill(doc, 12, 4, 0xDD); // overlaps: the journal keeps the bytes from before the first write
  Fill(doc, 40, 2, 0xCC);
  // The writes at 10..13 and 12..15 overlap and merge into one range of 6 bytes starting at 10.
  EXPECT_EQ(doc.CommitStep(after), (std::vector<ByteRange>{{10, 6}, {40, 2}}));
  const auto result = Bytes(doc);
  EXPECT_EQ(doc.UndoLabel(), "Roll left");
  EXPECT_FALSE(doc.CanRedo());

  // Undo restores the bytes and returns the position given to BeginStep; a second Undo has nothing
  // left and returns no value.
  const auto undone = doc.Undo();
  ASSERT_TRUE(undone.has_value());
  EXPECT_EQ(Bytes(doc), start);
  EXPECT_EQ(undone->Label, "Roll left");
  EXPECT_EQ(undone->Position, before);
  EXPECT_EQ(undone->Ranges, (std::vector<ByteRange>{{10, 6}, {40, 2}}));
  EXPECT_EQ(doc.RedoLabel(), "Roll left");
  EXPECT_FALSE(doc.Undo().has_value());

  const auto redone = doc.Redo();
  ASSERT_TRUE(redone.has_value());
  EXPECT_EQ(Bytes(doc), result);
  EXPECT_EQ(redone->Position, after);
  EXPECT_FALSE(doc.Redo().has_value());
}

TEST(DocumentTest, JournalKeepsOnlyChangedBytesAndMergesNeighbours) {
  Document doc = Numbered(256);
  doc.BeginStep("Paste block", {});
  Fill(doc, 20, 10, 0);
  Fill(doc, 30, 10, 0); // touches the first range
  Fill(doc, 100, 4, 0);
  doc.Write(200, std::vector<std::uint8_t>{200, 201, 0xAB, 203}); // only one byte differs
  // The writes at 20..29 and 30..39 touch and merge into {20, 20}; at 200 the bytes 200, 201 and
  // 203 already hold their own offsets, so only 202 is kept. That gives 20 + 4 + 1 = 25 history
  // bytes.
  EXPECT_EQ(doc.CommitStep({}), (std::vector<ByteRange>{{20, 20}, {100, 4}, {202, 1}}));
  EXPECT_EQ(doc.HistoryBytes(), 25u);
}

TEST(DocumentTest, AStepThatChangesNothingIsNotKept) {
  Document doc = Numbered(16);
  doc.BeginStep("Write", {});
  // These are the bytes already at 4 to 6, so the commit finds no change and no step is added.
  doc.Write(4, std::vector<std::uint8_t>{4, 5, 6});
  EXPECT_TRUE(doc.CommitStep({}).empty());
  EXPECT_FALSE(doc.CanUndo());
  EXPECT_FALSE(doc.IsModified());
}

TEST(DocumentTest, WritesOutsideTheImageAreDropped) {
  Document doc = Numbered(16);
  doc.BeginStep("Merge", {});
  // -4 with length 6 covers -4 to 1 and is cut to {0, 2}; 14 with length 8 is cut to {14, 2}; the
  // write at 100 lies wholly past the end and leaves nothing.
  Fill(doc, -4, 6, 0xFF);
  Fill(doc, 14, 8, 0xFF);
  Fill(doc, 100, 8, 0xFF);
  EXPECT_EQ(doc.CommitStep({}), (std::vector<ByteRange>{{0, 2}, {14, 2}}));
  EXPECT_EQ(doc.Size(), 16);
  doc.Undo();
  EXPECT_EQ(Bytes(doc), Bytes(Numbered(16)));
}

TEST(DocumentTest, AWriteOutsideAStepIsRefused) {
  Document doc = Numbered(16);
  // In a debug build the write aborts with this message; in other builds it runs and must leave
  // the bytes, history and modified mark as they were, which the checks below cover either way.
  EXPECT_DEBUG_DEATH(Fill(doc, 3, 1, 0xFF), "outside a step");
  EXPECT_EQ(Bytes(doc), Bytes(Numbered(16)));
  EXPECT_FALSE(doc.CanUndo());
  EXPECT_FALSE(doc.IsModified());
}

TEST(DocumentTest, NestedStepsMakeOneAndCancelPutsTheBytesBack) {
  Document doc = Numbered(16);
  doc.BeginStep("Port glyphs", {});
  doc.BeginStep("Write", {});
  Fill(doc, 0, 2, 0xFF);
  // The inner commit reports nothing; only the outermost commit returns the ranges of the whole
  // step, here {0, 2} and {8, 2}.
  EXPECT_TRUE(doc.CommitStep({}).empty());
  Fill(doc, 8, 2, 0xFF);
  EXPECT_EQ(doc.CommitStep({}).size(), 2u);
  EXPECT_EQ(doc.StepCount(), 1u);
  EXPECT_EQ(doc.UndoLabel(), "Port glyphs");

  doc.BeginStep("Clear", {});
  Fill(doc, 4, 4, 0);
  // CancelStep puts the bytes back, returns the ranges it restored and adds no step.
  EXPECT_EQ(doc.CancelStep(), (std::vector<ByteRange>{{4, 4}}));
  EXPECT_EQ(doc.StepCount(), 1u);
  doc.Undo();
  EXPECT_EQ(Bytes(doc), Bytes(Numbered(16)));
}

// Each row: a sequence of actions, then whether the image counts as modified.
// w = a step writing a new value, s = save, u = undo, r = redo, n = New/Open.
TEST(DocumentTest, ModifiedMarkFollowsThePositionInTheHistory) {
  const struct {
    const char* actions;
    bool modified;
  } cases[] = {
      {"", false},    {"w", true},     {"ws", false},   {"wsu", true},    {"wsur", false},
      {"wu", false},  {"wur", true},   {"wwsuu", true}, {"wwsur", false}, {"wswus", false},
      {"wsuw", true}, {"wsuwu", true}, {"wn", false},   {"wwsuuw", true},
  };
  for (const auto& c : cases) {
    Document doc = Numbered(16);
    // Each w writes a new value, since a step that writes the byte already there is not kept.
    std::uint8_t value = 100;
    for (const char* a = c.actions; *a != 0; ++a) {
      switch (*a) {
      case 'w':
        doc.BeginStep("Draw", {});
        Fill(doc, 1, 1, value++);
        doc.CommitStep({});
        break;
      case 's':
        doc.MarkSaved();
        break;
      case 'u':
        doc.Undo();
        break;
      case 'r':
        doc.Redo();
        break;
      case 'n':
        doc.Reset(Image(8), "other.bin");
        break;
      }
    }
    // In "wsuw" the new step after the undo drops the redo branch that held the saved position, so
    // "wsuwu" stays modified even back at the start; in "wswus" the second save marks the position
    // again.
    EXPECT_EQ(doc.IsModified(), c.modified) << c.actions;
  }
}

TEST(DocumentTest, HistoryOverItsBoundDropsTheOldestStepsAndUndoesTheRest) {
  Document doc = Numbered(1000);
  // Each step below journals 40 bytes, so only two fit under 100: three would need 120.
  doc.SetHistoryLimit(100);
  for (int i = 0; i < 5; ++i) {
    doc.BeginStep("Paste", {});
    Fill(doc, 100 * i, 40, 0xFF);
    doc.CommitStep({});
  }
  EXPECT_EQ(doc.StepCount(), 2u);
  EXPECT_LE(doc.HistoryBytes(), 100u);
  doc.Undo();
  doc.Undo();
  EXPECT_FALSE(doc.CanUndo());
  const auto bytes = Bytes(doc);
  // 300 modulo 256 is 44, the value Numbered put there.
  EXPECT_EQ(bytes[300], 44);   // the two newest steps were taken back
  EXPECT_EQ(bytes[200], 0xFF); // the older ones are beyond reach
  EXPECT_TRUE(doc.IsModified());

  // A single step larger than the bound still stays undoable.
  doc.BeginStep("Merge", {});
  Fill(doc, 0, 500, 0x11);
  doc.CommitStep({});
  // The 500-byte step is kept alone, the older ones evicted.
  EXPECT_EQ(doc.StepCount(), 1u);
  EXPECT_TRUE(doc.Undo().has_value());
}

TEST(DocumentTest, HistoryKeepsAtMostItsNumberOfSteps) {
  Document doc = Numbered(4);
  // The first four writes put i at offset i, the value already there, so those steps are not kept;
  // the kMaxSteps + 1 that remain lose their oldest, the write of 4 at offset 0.
  const std::size_t steps = Document::kMaxSteps + 5;
  for (std::size_t i = 0; i < steps; ++i) {
    doc.BeginStep("Edit", {});
    doc.WriteByte(static_cast<std::int64_t>(i % 4), static_cast<std::uint8_t>(i));
    doc.CommitStep({});
  }
  EXPECT_EQ(doc.StepCount(), Document::kMaxSteps);
  std::size_t undone = 0;
  while (doc.Undo()) {
    ++undone;
  }
  EXPECT_EQ(undone, Document::kMaxSteps);
  // Back to the state after the first five writes, the oldest kept step's start.
  EXPECT_EQ(Bytes(doc), (std::vector<std::uint8_t>{4, 1, 2, 3}));
}

// The strokes the working glyph holds beyond its stored bytes: the toggles made at its
// position since its record was last written, whatever was written elsewhere meanwhile.
TEST(DocumentTest, UnwrittenTogglesAreThoseSinceTheRecordWasLastWritten) {
  Document doc = Numbered(64);
  const ViewPosition here{13, 0, 8, 12};
  const ViewPosition elsewhere{26, 0, 8, 12};
  // The record spans bytes 13 to 25.
  const ByteRange record{13, 13};
  // Commits one step at the given position with the given toggles and, when writeAt is not
  // negative, a byte write, then returns the unwritten toggles sorted for comparison.
  const auto step = [&](const ViewPosition& at, std::vector<GlyphCell> cells, std::int64_t writeAt = -1) {
    doc.BeginStep("Step", at);
    doc.RecordGlyphToggles(cells);
    if (writeAt >= 0) {
      doc.WriteByte(writeAt, 0xFF);
    }
    doc.CommitStep(at);
    auto unwritten = doc.UnwrittenToggles(here, record);
    std::sort(unwritten.begin(), unwritten.end());
    return unwritten;
  };
  EXPECT_EQ(step(here, {1}), (std::vector<GlyphCell>{1}));
  EXPECT_EQ(step(here, {}, 40), (std::vector<GlyphCell>{1}));
  EXPECT_EQ(step(here, {2}), (std::vector<GlyphCell>{1, 2}));
  // A write into the record clears the toggles gathered before it.
  EXPECT_TRUE(step(here, {}, 25).empty()); // the record's last byte
  EXPECT_EQ(step(here, {3}), (std::vector<GlyphCell>{3}));
  // After a step at another position the query returns nothing; undoing that step brings {3} back.
  EXPECT_TRUE(step(elsewhere, {4}).empty());
  doc.Undo();
  EXPECT_EQ(doc.UnwrittenToggles(here, record), (std::vector<GlyphCell>{3}));
}

TEST(DocumentTest, GlyphStepsToggleCellsAndGoWhenTheCharacterIsLeft) {
  Document doc = Numbered(16);
  doc.BeginStep("Draw", {});
  const GlyphCell cells[] = {50, 51};
  doc.RecordGlyphToggles(cells);
  doc.CommitStep({});
  EXPECT_TRUE(doc.HasGlyphSteps());
  // Toggles change no image byte, so the step does not mark the image modified.
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.UndoLabel(), "Draw");

  doc.BeginStep("Paste block", {});
  Fill(doc, 0, 1, 0xFF);
  doc.CommitStep({});
  const auto undone = doc.Undo();
  ASSERT_TRUE(undone.has_value());
  EXPECT_TRUE(undone->GlyphToggles.empty());
  const auto glyph = doc.Undo();
  ASSERT_TRUE(glyph.has_value());
  EXPECT_EQ(glyph->GlyphToggles, (std::vector<GlyphCell>{50, 51}));
  EXPECT_FALSE(doc.HasGlyphSteps());

  doc.Redo();
  EXPECT_TRUE(doc.HasGlyphSteps());
  // Only the glyph step goes: StepCount then counts the one step left, the paste block waiting for
  // redo.
  doc.DropGlyphSteps();
  EXPECT_FALSE(doc.HasGlyphSteps());
  EXPECT_EQ(doc.StepCount(), 1u);
  EXPECT_EQ(doc.RedoLabel(), "Paste block");
}

// Random steps, undos and redos against full copies of the image at every position.
TEST(DocumentTest, RandomEditsUndoAndRedoLikeFullSnapshots) {
  // The fixed seed makes each run repeat the same actions. states holds a full copy of the image
  // for each history position and at is the current one.
  std::mt19937 rng(7);
  for (int round = 0; round < 20; ++round) {
    Document doc = Numbered(512);
    std::vector<std::vector<std::uint8_t>> states{Bytes(doc)};
    std::size_t at = 0;
    for (int action = 0; action < 60; ++action) {
      const int kind = static_cast<int>(rng() % 4);
      if (kind == 0 && doc.CanUndo()) {
        doc.Undo();
        --at;
      } else if (kind == 1 && doc.CanRedo()) {
        doc.Redo();
        ++at;
      } else {
        doc.BeginStep("Edit", {});
        const int writes = 1 + static_cast<int>(rng() % 5);
        for (int w = 0; w < writes; ++w) {
          // Offsets from -20 to 539 let writes fall off either end of the 512-byte image, and
          // values of 0 to 2 make many writes match the bytes already there.
          const std::int64_t offset = static_cast<std::int64_t>(rng() % 560) - 20;
          std::vector<std::uint8_t> data(rng() % 40);
          for (auto& b : data) {
            b = static_cast<std::uint8_t>(rng() % 3);
          }
          doc.Write(offset, data);
        }
        // An empty commit keeps no step, so the snapshots stay as they are; a kept step drops the
        // snapshots past the current position, as the document drops its redo steps.
        if (!doc.CommitStep({}).empty()) {
          states.resize(at + 1);
          states.push_back(Bytes(doc));
          ++at;
        }
      }
      ASSERT_EQ(Bytes(doc), states[at]) << "round " << round << " action " << action;
    }
  }
}

} // namespace
} // namespace karvel::core
