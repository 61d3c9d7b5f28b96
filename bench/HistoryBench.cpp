// The price of the edit history. Undo and redo of a page roll at 56 x 48 and of a Merge of
// 32 MiB, each against the command itself in the same run: both swap only the journaled
// bytes, so they must cost no more than the command (and stay far under a 16.7 ms frame).
// The history's size after 10,000 single-pixel strokes is reported as counters.

#include "bench/BenchImage.h"
#include "core/CellPainting.h"
#include "core/EditSteps.h"
#include "core/GlyphCodec.h"
#include "core/GlyphTransforms.h"
#include "core/SessionReset.h"
#include "files/Edits.h"
#include "views/CanvasGeometry.h"
#include "views/CanvasStroke.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

using namespace karvel;

using bench::Noise;

struct Editor {
  core::EditorState state;
  core::Document document;

  Editor(std::size_t size, int width, int height) {
    core::ReplaceImage(state, document, core::Image(Noise(size, 7)));
    state.CharWidth = static_cast<std::uint8_t>(width);
    state.CharHeight = static_cast<std::uint8_t>(height);
    state.BlockStart = 0;
    state.BlockEnd = state.ImageSize - 1;
    state.PageStart = 0x40000;
    state.CurOffset = state.PageStart;
    core::ReadWorkingGlyph(state, document.Content());
  }
  void Apply(const files::Edit& edit) { core::ApplyStep(state, document, edit.Label, edit.Run, edit.Source); }
};

void BM_PageRoll(benchmark::State& run) {
  Editor editor(0x100000, 56, 48);
  editor.state.Options.CharMap = true;
  const files::Edit roll = files::RollEdit(core::RollDirection::Left, true);
  for (auto _ : run) {
    editor.Apply(roll);
  }
}
BENCHMARK(BM_PageRoll)->Unit(benchmark::kMicrosecond);

void BM_PageRollUndoRedo(benchmark::State& run) {
  Editor editor(0x100000, 56, 48);
  editor.state.Options.CharMap = true;
  editor.Apply(files::RollEdit(core::RollDirection::Left, true));
  for (auto _ : run) {
    benchmark::DoNotOptimize(core::UndoStep(editor.state, editor.document));
    benchmark::DoNotOptimize(core::RedoStep(editor.state, editor.document));
  }
}
BENCHMARK(BM_PageRollUndoRedo)->Unit(benchmark::kMicrosecond);

struct MergeFiles {
  testing::TempDir dir;
  std::string a = dir.WriteFile("a.bin", Noise(0x2000000, 1)).string();
  std::string b = dir.WriteFile("b.bin", Noise(0x2000000, 2)).string();
};

void BM_Merge32MiB(benchmark::State& run) {
  MergeFiles files;
  Editor editor(0x2000000, 8, 12);
  editor.state.PageStart = 0;
  bool first = true;
  for (auto _ : run) {
    editor.Apply(files::MergeEdit(first ? files.a : files.b));
    first = !first;
  }
}
BENCHMARK(BM_Merge32MiB)->Unit(benchmark::kMillisecond);

void BM_Merge32MiBUndoRedo(benchmark::State& run) {
  MergeFiles files;
  Editor editor(0x2000000, 8, 12);
  editor.state.PageStart = 0;
  editor.Apply(files::MergeEdit(files.a));
  for (auto _ : run) {
    benchmark::DoNotOptimize(core::UndoStep(editor.state, editor.document));
    benchmark::DoNotOptimize(core::RedoStep(editor.state, editor.document));
  }
}
BENCHMARK(BM_Merge32MiBUndoRedo)->Unit(benchmark::kMillisecond);

// 10,000 strokes of one pixel each (the middle button inverts it, so each one changes a byte),
// written at once (AutoWrite), over the cells of one character
// page. The counters give the steps kept, the bytes they journal and the heap the history
// took in all (bookkeeping included), as glibc's allocator counts it.
void BM_TenThousandStrokes(benchmark::State& run) {
  for (auto _ : run) {
    Editor editor(0x100000, 16, 16);
    editor.state.Options.AutoWrite = true;
    const std::size_t heapBefore = mallinfo2().uordblks;
    const int cell = views::CanvasCellSize(editor.state);
    for (int i = 0; i < 10000; ++i) {
      const core::CharMatrix before = core::OpenStroke(editor.state, editor.document);
      views::StrokePen pen;
      if (const auto paint = views::StartStroke(editor.state, pen, views::MouseButton::Middle,
                                                (i % 16) * cell + 1, (1 + (i / 16) % 16) * cell + 1)) {
        core::PaintGlyphCell(editor.state, editor.document, *paint);
      }
      views::EndStroke(pen);
      core::CloseStroke(editor.state, editor.document, before);
    }
    run.counters["steps"] = static_cast<double>(editor.document.StepCount());
    run.counters["history_bytes"] = static_cast<double>(editor.document.HistoryBytes());
    run.counters["heap_bytes"] = static_cast<double>(mallinfo2().uordblks - heapBefore);
  }
}
BENCHMARK(BM_TenThousandStrokes)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
