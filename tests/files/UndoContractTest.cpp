// Every command that changes the image or the working glyph, applied as the editor session
// applies it: undo must give back the bytes, the glyph and the position it started from, and
// redo exactly what the command made. A command that writes around the document's journal,
// or a step that forgets part of what it did, fails here.

#include "core/CellPainting.h"
#include "core/EditSteps.h"
#include "core/GlyphCodec.h"
#include "core/Navigation.h"
#include "core/SessionReset.h"
#include "core/ToolDrag.h"
#include "core/WorkingGlyph.h"
#include "files/Edits.h"
#include "files/OpenedImage.h"
#include "files/SelectionEdits.h"
#include "files/TransformEdits.h"
#include "tests/support/ImageBuilder.h"
#include "tests/support/TempDir.h"
#include "tests/support/VkpRecordText.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace karvel::files {
namespace {

constexpr int kCharSize = 13; // 8 x 12
constexpr int kImageSize = 2112;

// Every record a different glyph, with width bytes of 1..8 so that True Char Map finds
// pixels right of the stored width.
core::Image Fixture() {
  std::vector<std::uint8_t> bytes(kImageSize);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = i % kCharSize == 0 ? static_cast<std::uint8_t>(1 + i / kCharSize % 8)
                                  : static_cast<std::uint8_t>(i * 37 + 11);
  }
  return core::Image(std::move(bytes));
}

// Two records over the fixture's bytes: one in the current character, one far from it.
std::shared_ptr<const VkpPatch> FixturePatch() {
  const core::Image image = Fixture();
  std::string text;
  for (const std::int64_t offset : {std::int64_t{37 * kCharSize + 2}, std::int64_t{1900}}) {
    text += testing::VkpRecordLine(image.Bytes(), offset, {0xA5, 0x5A, 0xA5, 0x5A});
  }
  return std::make_shared<const VkpPatch>(ReadVkpPatch(text));
}

struct Snapshot {
  std::vector<std::uint8_t> Bytes;
  core::CharMatrix Glyph;
  core::ViewPosition Position;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const core::EditorState& state, const core::Document& document) {
  const auto bytes = document.Content().Bytes();
  return {{bytes.begin(), bytes.end()}, state.WorkingGlyph, core::PositionOf(state)};
}

struct Editor {
  core::EditorState state;
  core::Document document;
  testing::TempDir dir;
  OpenedImage opened;
};

using Action = std::function<void(Editor&)>;

Action Command(std::function<Edit(Editor&)> make) {
  return [make](Editor& e) { ApplyEdit(e.state, e.document, make(e)); };
}

// The cells a left-button drag from (column 1, row 2) to (column 4, row 2) and down to row 5
// paints, one edit per cell entered, in one stroke.
void Stroke(Editor& e) {
  const core::CharMatrix before = core::OpenStroke(e.state, e.document);
  for (int c = 1; c <= 4; ++c) {
    core::PaintGlyphCell(e.state, e.document, {c, 2, true});
  }
  for (int r = 3; r <= 5; ++r) {
    core::PaintGlyphCell(e.state, e.document, {4, r, true});
  }
  core::CloseStroke(e.state, e.document, before);
}

// A press at `from`, a move through `via` and a release at `to` of a drawing tool, as the
// canvas sends them; the selection is the one standing at the press.
Action ToolStroke(core::DrawTool tool, core::CellPoint from, core::CellPoint via, core::CellPoint to,
                  std::optional<core::CellRect> selection = std::nullopt) {
  return [=](Editor& e) {
    const core::CharMatrix before = core::OpenStroke(e.state, e.document, core::ToolLabel(tool));
    const core::ToolDrag drag{
        tool,     e.state.WorkingGlyph, core::GlyphGrid::Of(e.state.CharWidth, e.state.CharHeight), from, 1,
        selection};
    for (const core::CellPoint at : {via, to}) {
      core::TakeWorkingGlyph(e.state, e.document, drag.To(at, false).Glyph);
    }
    core::CloseStroke(e.state, e.document, before);
  };
}

// The glyphs 0041.. of a set whose records are those of the fixture's second page, the current
// character among them.
fonts::GlyphSet SecondPageSet() {
  fonts::GlyphSet set;
  set.Width = 8;
  set.Height = 12;
  for (int i = 0; i < 32; ++i) {
    set.Glyphs.push_back({0x41 + i, (32 + i) * kCharSize});
  }
  return set;
}

struct Row {
  std::string label;
  Action setup; // brings the editor to where the command starts, outside the step
  Action apply;
};

void AutoWriteOn(Editor& e) {
  e.state.Options.AutoWrite = true;
}

// The width byte as stored, so that the transforms that change it are seen doing so.
void AutoWriteWithoutAutoWidth(Editor& e) {
  AutoWriteOn(e);
  e.state.Flags.AcwCalculation = false;
}

std::vector<Row> ContractRows() {
  std::vector<Row> rows = {
      {"Draw", AutoWriteOn, Stroke},
      {"Roll left", AutoWriteOn, Command([](Editor&) { return RollEdit(core::RollDirection::Left, false); })},
      {"Roll right", AutoWriteOn,
       Command([](Editor&) { return RollEdit(core::RollDirection::Right, false); })},
      {"Roll up", AutoWriteOn, Command([](Editor&) { return RollEdit(core::RollDirection::Up, false); })},
      {"Roll down", AutoWriteOn, Command([](Editor&) { return RollEdit(core::RollDirection::Down, false); })},
      {"Roll page down", [](Editor& e) { e.state.Options.CharMap = true; },
       Command([](Editor&) { return RollEdit(core::RollDirection::Down, true); })},
      {"Paste",
       [](Editor& e) {
         AutoWriteOn(e);
         e.state.GlyphClipboard[2][3] = e.state.GlyphClipboard[5][7] = 1;
         e.state.ClipFilled = true;
       },
       Command([](Editor&) { return PasteEdit(); })},
      {"Clear", AutoWriteOn, Command([](Editor&) { return ClearEdit(); })},
      // Write stores strokes drawn with AutoWrite off, here those of an unwritten Clear.
      {"Write", [](Editor& e) { ApplyEdit(e.state, e.document, ClearEdit()); },
       Command([](Editor&) { return WriteEdit(); })},
      {"Paste block",
       [](Editor& e) {
         e.state.BlockStart = 2 * kCharSize;
         e.state.BlockEnd = 4 * kCharSize - 1;
       },
       Command([](Editor&) { return PasteBlockEdit(); })},
      {"True Char Map", nullptr, Command([](Editor&) { return TrueCharMapEdit(); })},
      {"Merge", nullptr, Command([](Editor& e) {
         const auto path = e.dir.WriteFile("part.bin", std::vector<std::uint8_t>(3 * kCharSize + 5, 0xA5));
         return MergeEdit(path.string());
       })},
      {"Port glyphs", nullptr, Command([](Editor& e) {
         fonts::PortPlan plan;
         plan.Writes.push_back({0x41, e.state.CurOffset, std::vector<std::uint8_t>(kCharSize, 0x3C)});
         plan.Writes.push_back(
             {0x42, e.state.CurOffset + 3 * kCharSize, std::vector<std::uint8_t>(kCharSize, 0x81)});
         return PortEdit(plan);
       })},
      {"Import glyphs", nullptr, Command([](Editor& e) {
         fonts::GlyphSet set;
         set.Glyphs = {{0x41, e.state.CurOffset - kCharSize}, {0x42, e.state.CurOffset}};
         const fonts::GlyphRecord record{5, std::vector<std::uint8_t>(12, 0x18)};
         return ImportEdit(set, {record, record});
       })},
      // Two sets of two fonts at once; one record of the second set is as stored and stays.
      {"Restyle all fonts", nullptr, Command([](Editor& e) {
         std::vector<SetRecords> sets;
         for (int font = 1; font <= 2; ++font) {
           fonts::GlyphSet set;
           const std::int64_t first = e.state.CurOffset + (font - 1) * 2 * kCharSize - kCharSize;
           set.Glyphs = {{0x41, first}, {0x42, first + kCharSize}};
           sets.push_back({set,
                           {{static_cast<std::uint8_t>(3 + font), std::vector<std::uint8_t>(12, 0x24)},
                            ReadGlyph(e.document.Content(), set, set.Glyphs[1])}});
         }
         return RestyleEdit(sets);
       })},
      // The current glyph, cleared since the file was opened, and the next one go back.
      {"Revert to Opened",
       [](Editor& e) {
         e.opened.Opened(e.document.Content());
         AutoWriteOn(e);
         ApplyEdit(e.state, e.document, ClearEdit());
       },
       Command([](Editor& e) {
         const std::vector<core::ByteRange> records = {{e.state.CurOffset, kCharSize},
                                                       {e.state.CurOffset + kCharSize, kCharSize}};
         return RevertToOpenedEdit(e.opened, records);
       })},
      {"Apply patch fix.vkp", nullptr,
       Command([](Editor&) { return PatchEdit("fix.vkp", FixturePatch(), PatchDirection::Apply, false); })},
      {"Revert patch fix.vkp",
       [](Editor& e) {
         ApplyEdit(e.state, e.document, PatchEdit("fix.vkp", FixturePatch(), PatchDirection::Apply, false));
       },
       Command([](Editor&) { return PatchEdit("fix.vkp", FixturePatch(), PatchDirection::Revert, false); })},
      {"Line", AutoWriteOn, ToolStroke(core::DrawTool::Line, {0, 1}, {3, 9}, {6, 4})},
      {"Rectangle", AutoWriteOn, ToolStroke(core::DrawTool::Rectangle, {1, 2}, {9, 9}, {5, 6})},
      {"Filled rectangle", AutoWriteOn, ToolStroke(core::DrawTool::FilledRectangle, {-2, 0}, {1, 1}, {2, 3})},
      {"Flood fill", AutoWriteOn, ToolStroke(core::DrawTool::FloodFill, {0, 12}, {0, 12}, {0, 12})},
      // A selection moved past the cell's right and bottom edges.
      {"Select", AutoWriteOn,
       ToolStroke(core::DrawTool::Select, {1, 2}, {4, 5}, {6, 11}, core::CellRect{0, 1, 3, 6})},
      {"Delete", AutoWriteOn, Command([](Editor&) {
         return DeleteSelectionEdit({2, 3, 6, 8});
       })},
      // A piece of another glyph, placed so that part of it falls past the cell's edge.
      {"Paste selection", AutoWriteOn, Command([](Editor&) {
         return PasteSelectionEdit({{6, 10, 8, 12}, std::vector<std::uint8_t>(9, 1)});
       })},
      // Glyphs of a set, the current character among them, written into the image.
      {"Embolden", nullptr, Command([](Editor&) {
         return TransformSetEdit(SecondPageSet(), {0x41, 0x46}, {core::TransformKind::Embolden, 1});
       })},
  };
  for (const core::TransformKind kind : core::TransformKinds()) {
    const core::TransformOp op{kind, 1};
    rows.push_back({core::TransformLabel(kind), AutoWriteWithoutAutoWidth,
                    Command([op](Editor&) { return TransformGlyphEdit(op); })});
  }
  return rows;
}

// The sixth character of the second page, so that commands that go to the page start move.
void StartEditor(Editor& e) {
  core::ReplaceImage(e.state, e.document, Fixture());
  e.state.BlockEnd = kImageSize - 1;
  e.state.PageStart = 32 * kCharSize;
  e.state.CurOffset = e.state.PageStart + 5 * kCharSize;
  core::ReadWorkingGlyph(e.state, e.document.Content());
}

TEST(UndoContractTest, EveryCommandUndoesAndRedoesExactly) {
  for (const Row& row : ContractRows()) {
    SCOPED_TRACE(row.label);
    Editor e;
    StartEditor(e);
    if (row.setup) {
      row.setup(e);
    }
    const Snapshot start = Take(e.state, e.document);

    row.apply(e);
    const Snapshot result = Take(e.state, e.document);
    ASSERT_NE(result, start) << "the command changed nothing";
    EXPECT_EQ(e.document.UndoLabel(), row.label);

    ASSERT_TRUE(core::UndoStep(e.state, e.document).has_value());
    EXPECT_EQ(Take(e.state, e.document), start);

    ASSERT_TRUE(core::RedoStep(e.state, e.document).has_value());
    EXPECT_EQ(Take(e.state, e.document), result);
  }
}

// Two commands on two characters, a page apart, then both undone and both redone: after every
// undo and redo the editor holds the glyph stored at its offset, and the state the command
// started from or made.
TEST(UndoContractTest, UndoAndRedoAcrossTwoCharactersShowTheirOwnGlyph) {
  const std::vector<Row> rows = ContractRows();
  for (const Row& first : rows) {
    for (const Row& second : rows) {
      SCOPED_TRACE(std::string(first.label) + ", then " + second.label);
      Editor e;
      StartEditor(e);
      const auto setUp = [&](const Row& row) {
        const std::size_t steps = e.document.StepCount();
        if (row.setup) {
          row.setup(e);
        }
        return e.document.StepCount() == steps;
      };
      if (!setUp(first)) {
        continue; // a setup that makes a step of its own has no single step to take back
      }
      const auto apply = [&](const Row& row) {
        const std::size_t steps = e.document.StepCount();
        row.apply(e);
        return e.document.StepCount() > steps;
      };
      const Snapshot start1 = Take(e.state, e.document);
      ASSERT_TRUE(apply(first));
      const Snapshot result1 = Take(e.state, e.document);
      core::Navigate(e.state, core::OffsetStep::PlusPage);
      core::EnterCurrentChar(e.state, e.document);
      if (!setUp(second)) {
        continue;
      }
      const Snapshot start2 = Take(e.state, e.document);
      if (!apply(second)) {
        continue; // nothing left to change on the second character
      }
      const Snapshot result2 = Take(e.state, e.document);

      const auto expect = [&](const Snapshot& wanted) {
        const Snapshot now = Take(e.state, e.document);
        core::CharMatrix stored = e.state.WorkingGlyph;
        core::DecodeGlyphRecord(e.state, e.document.Content(), stored);
        EXPECT_EQ(e.state.WorkingGlyph, stored) << "the glyph is not the one stored at the offset";
        EXPECT_EQ(now, wanted);
      };
      ASSERT_TRUE(core::UndoStep(e.state, e.document).has_value());
      expect(start2);
      ASSERT_TRUE(core::UndoStep(e.state, e.document).has_value());
      expect(start1);
      ASSERT_TRUE(core::RedoStep(e.state, e.document).has_value());
      expect(result1);
      ASSERT_TRUE(core::RedoStep(e.state, e.document).has_value());
      expect(result2);
    }
  }
}

// A command that fails half-way, after writing bytes, changing the glyph and moving, leaves
// the image, the editor and the history as they were, redo included.
TEST(UndoContractTest, ACommandThatThrowsChangesNothing) {
  Editor e;
  StartEditor(e);
  AutoWriteOn(e);
  Command([](Editor&) { return ClearEdit(); })(e);
  core::UndoStep(e.state, e.document);
  const Snapshot start = Take(e.state, e.document);

  const auto failing = [](core::EditorState& state, core::Document& document) {
    core::RollWorkingGlyph(state, document, core::RollDirection::Left);
    state.CurOffset = 0;
    document.WriteByte(1, 0x55);
    throw std::runtime_error("read error");
  };
  EXPECT_THROW(core::ApplyStep(e.state, e.document, "Roll left", failing, core::CharSource::Glyph),
               std::runtime_error);
  EXPECT_EQ(Take(e.state, e.document), start);
  EXPECT_EQ(e.document.RedoLabel(), "Clear");
  EXPECT_FALSE(e.document.CanUndo());
  EXPECT_FALSE(e.document.IsModified());
  // The next step opens afresh rather than inside the failed one.
  Command([](Editor&) { return RollEdit(core::RollDirection::Up, false); })(e);
  EXPECT_EQ(e.document.UndoLabel(), "Roll up");
  EXPECT_TRUE(core::UndoStep(e.state, e.document).has_value());
  EXPECT_EQ(Take(e.state, e.document), start);
}

// An image command that rewrites the character shows it as stored: the strokes drawn on it
// before are no longer unwritten ones, and undoing the command brings them back.
TEST(UndoContractTest, AMergeOverTheCharacterLeavesNoUnwrittenStrokes) {
  Editor e;
  StartEditor(e);
  e.state.CurOffset = e.state.PageStart;
  core::EnterCurrentChar(e.state, e.document);
  Stroke(e);
  const core::CharMatrix drawn = e.state.WorkingGlyph;
  ASSERT_TRUE(core::HoldsUnwrittenStrokes(e.state, e.document));

  Command([](Editor& editor) {
    const auto path = editor.dir.WriteFile("part.bin", std::vector<std::uint8_t>(2 * kCharSize, 0x5A));
    return MergeEdit(path.string());
  })(e);
  EXPECT_FALSE(core::HoldsUnwrittenStrokes(e.state, e.document));
  core::CharMatrix stored = e.state.WorkingGlyph;
  core::DecodeGlyphRecord(e.state, e.document.Content(), stored);
  EXPECT_EQ(e.state.WorkingGlyph, stored);

  core::UndoStep(e.state, e.document);
  EXPECT_EQ(e.state.WorkingGlyph, drawn);
  EXPECT_TRUE(core::HoldsUnwrittenStrokes(e.state, e.document));
}

// The modified mark follows the history: a save, an undo back to the saved state and a redo
// past it.
TEST(UndoContractTest, ModifiedMarkFollowsSaveUndoAndRedo) {
  Editor e;
  core::ReplaceImage(e.state, e.document, Fixture());
  core::ReadWorkingGlyph(e.state, e.document.Content());
  e.state.Options.AutoWrite = true;
  const auto apply = [&](const Edit& edit) { ApplyEdit(e.state, e.document, edit); };
  EXPECT_FALSE(e.document.IsModified());
  apply(RollEdit(core::RollDirection::Left, false));
  EXPECT_TRUE(e.document.IsModified());
  e.document.MarkSaved();
  EXPECT_FALSE(e.document.IsModified());
  core::UndoStep(e.state, e.document);
  EXPECT_TRUE(e.document.IsModified());
  core::RedoStep(e.state, e.document);
  EXPECT_FALSE(e.document.IsModified());
  apply(RollEdit(core::RollDirection::Up, false));
  EXPECT_TRUE(e.document.IsModified());
}

// With AutoWrite off a stroke changes the glyph only: the image stays unmodified, the canvas
// holds unwritten strokes until Write, and leaving the character forgets them.
TEST(UndoContractTest, StrokesWithoutAutoWriteStayWithTheCharacter) {
  Editor e;
  core::ReplaceImage(e.state, e.document, Fixture());
  core::ReadWorkingGlyph(e.state, e.document.Content());
  const core::CharMatrix read = e.state.WorkingGlyph;

  Stroke(e);
  EXPECT_FALSE(e.document.IsModified());
  EXPECT_TRUE(core::HoldsUnwrittenStrokes(e.state, e.document));
  EXPECT_EQ(e.document.UndoLabel(), "Draw");
  core::UndoStep(e.state, e.document);
  EXPECT_EQ(e.state.WorkingGlyph, read);
  EXPECT_FALSE(core::HoldsUnwrittenStrokes(e.state, e.document));
  core::RedoStep(e.state, e.document);

  ApplyEdit(e.state, e.document, WriteEdit());
  EXPECT_TRUE(e.document.IsModified());
  EXPECT_FALSE(core::HoldsUnwrittenStrokes(e.state, e.document));
  // Taking the write back leaves the strokes on the canvas, unwritten again.
  core::UndoStep(e.state, e.document);
  EXPECT_NE(e.state.WorkingGlyph, read);
  EXPECT_TRUE(core::HoldsUnwrittenStrokes(e.state, e.document));

  e.document.DropGlyphSteps();
  EXPECT_FALSE(e.document.CanUndo());
}

} // namespace
} // namespace karvel::files
