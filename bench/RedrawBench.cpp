// What the window recomputes at the largest character format, 56 x 48: after one pixel
// edit and after a page step, the zoomed canvas, the 1:1 preview and the map with its 32
// thumbnails. A frame at 60 Hz lasts 16.7 ms; the redraw must stay far below that. The
// baseline is a plain fill of the three pictures, the least any redraw writes.

#include "core/CellPainting.h"
#include "core/EditSteps.h"
#include "core/EditorState.h"
#include "core/GlyphCodec.h"
#include "core/Navigation.h"
#include "core/Raster.h"
#include "core/SessionReset.h"
#include "views/CanvasDrawing.h"
#include "views/CanvasGeometry.h"
#include "views/CanvasStroke.h"
#include "views/MapDrawing.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using namespace karvel::core;
using namespace karvel::views;

constexpr int kMapWidth = 133;
constexpr int kMapHeight = 273;

EditorState LargeFormatState(Document& document) {
  EditorState state;
  std::vector<std::uint8_t> bytes(0x100000);
  std::mt19937 random(99);
  for (auto& b : bytes) {
    b = static_cast<std::uint8_t>(random() >> 24);
  }
  ReplaceImage(state, document, Image(bytes));
  state.CharWidth = 56;
  state.CharHeight = 48;
  state.BlockStart = 0;
  state.BlockEnd = state.ImageSize - 1;
  state.PageStart = 0x40000;
  state.CurOffset = state.PageStart;
  state.Options.AutoWrite = true;
  ReadWorkingGlyph(state, document.Content());
  return state;
}

struct Pictures {
  Raster canvas{kCanvasWidth, kCanvasHeight};
  Raster reel{kReelSize, kReelSize};
  Raster map;
};

void Redraw(Pictures& pictures, const EditorState& state, const Image& image) {
  const CanvasLook look;
  DrawCanvas(pictures.canvas, state, look, image);
  DrawReel(pictures.reel, state, look);
  pictures.map = RenderMap(state, image);
}

void BM_FillPicturesBaseline(benchmark::State& bench) {
  for (auto _ : bench) {
    Pictures pictures;
    pictures.map = Raster(kMapWidth, kMapHeight, 0xFFFFFF);
    benchmark::DoNotOptimize(&pictures);
  }
}
BENCHMARK(BM_FillPicturesBaseline)->Unit(benchmark::kMicrosecond);

void BM_RedrawAfterPixelEdit(benchmark::State& bench) {
  Document document;
  EditorState state = LargeFormatState(document);
  Pictures pictures;
  int cell = 0;
  for (auto _ : bench) {
    // Visible cells of the glyph rows (row 0 is the width byte), a different one each time;
    // the edit is written to the image at once.
    const int size = CanvasCellSize(state);
    const int x = size / 2 + (cell % 40) * size;
    const int y = size + size / 2 + ((cell / 40) % 40) * size;
    ++cell;
    const CharMatrix before = OpenStroke(state, document);
    StrokePen pen;
    if (const auto paint = StartStroke(state, pen, MouseButton::Middle, x, y)) {
      PaintGlyphCell(state, document, *paint);
    }
    EndStroke(pen);
    CloseStroke(state, document, before);
    Redraw(pictures, state, document.Content());
    benchmark::DoNotOptimize(pictures.map.Width());
  }
}
BENCHMARK(BM_RedrawAfterPixelEdit)->Unit(benchmark::kMicrosecond);

void BM_RedrawAfterPageStep(benchmark::State& bench) {
  Document document;
  EditorState state = LargeFormatState(document);
  Pictures pictures;
  bool forward = true;
  for (auto _ : bench) {
    Navigate(state, forward ? OffsetStep::PlusPage : OffsetStep::MinusPage);
    forward = !forward;
    ReadWorkingGlyph(state, document.Content());
    ApplyAutoWidth(state);
    Redraw(pictures, state, document.Content());
    benchmark::DoNotOptimize(pictures.map.Width());
  }
}
BENCHMARK(BM_RedrawAfterPageStep)->Unit(benchmark::kMicrosecond);

} // namespace
