// The glyph overview over a set of 20,000 glyphs of 16 x 16 (a CJK font): opening it (the
// layout, the marks of the glyphs changed since the file was opened and the first screen)
// and painting one screen of cells further down. The baseline is a plain fill of the screen,
// the least any paint writes. Opening must stay well under 100 ms, a screen under a frame.

#include "core/Image.h"
#include "core/Raster.h"
#include "files/OpenedImage.h"
#include "views/OverviewChanges.h"
#include "views/OverviewLayout.h"
#include "views/OverviewPainting.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using namespace karvel;

constexpr int kGlyphs = 20000;
constexpr int kRecord = 16 * 2 + 1;
constexpr int kScreenWidth = 1000;
constexpr int kScreenHeight = 700;
constexpr views::OverviewMetrics kMetrics{
    .Zoom = 2, .LabelWidth = 40, .LabelHeight = 14, .HeadingHeight = 20};

struct CjkSet {
  core::Image image;
  files::OpenedImage opened;
  views::OverviewSection section{"", 16, 16, {}};

  CjkSet() {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kGlyphs) * kRecord);
    std::mt19937 random(7);
    for (auto& b : bytes) {
      b = static_cast<std::uint8_t>(random() >> 24);
    }
    image = core::Image(bytes);
    opened.Opened(image);
    // A few hundred glyphs changed since opening, so that the marks are not all alike.
    for (int g = 0; g < kGlyphs; g += 61) {
      image.WriteByte(std::int64_t{g} * kRecord + 5, 0x55);
    }
    for (int g = 0; g < kGlyphs; ++g) {
      section.Glyphs.push_back({0x4E00 + g, std::int64_t{g} * kRecord});
    }
  }
};

void BM_OverviewScreenFillBaseline(benchmark::State& bench) {
  core::Raster screen(kScreenWidth, kScreenHeight);
  for (auto _ : bench) {
    screen.Fill(views::kOverviewBackground);
    benchmark::DoNotOptimize(screen.Pixels().data());
  }
}
BENCHMARK(BM_OverviewScreenFillBaseline)->Unit(benchmark::kMicrosecond);

void BM_OverviewOpen20000Glyphs(benchmark::State& bench) {
  const CjkSet set;
  core::Raster screen(kScreenWidth, kScreenHeight);
  for (auto _ : bench) {
    std::vector<views::OverviewSection> sections{set.section};
    const views::OverviewLayout layout(std::move(sections), kMetrics, kScreenWidth);
    views::OverviewMarks marks;
    marks.Changed = views::CellsChangedSinceOpened(layout, set.image, set.opened);
    marks.Current = layout.CellOfOffset(std::int64_t{kGlyphs - 1} * kRecord).value_or(-1);
    views::PaintOverview(screen, layout, 0, set.image, marks);
    benchmark::DoNotOptimize(screen.Pixels().data());
  }
}
BENCHMARK(BM_OverviewOpen20000Glyphs)->Unit(benchmark::kMicrosecond);

void BM_OverviewPaintOneScreen(benchmark::State& bench) {
  const CjkSet set;
  const views::OverviewLayout layout(std::vector<views::OverviewSection>{set.section}, kMetrics,
                                     kScreenWidth);
  views::OverviewMarks marks;
  marks.Changed = views::CellsChangedSinceOpened(layout, set.image, set.opened);
  core::Raster screen(kScreenWidth, kScreenHeight);
  int top = 0;
  for (auto _ : bench) {
    // A different screen each time, as while scrolling.
    top = (top + 997) % (layout.Height() - kScreenHeight);
    views::PaintOverview(screen, layout, top, set.image, marks);
    benchmark::DoNotOptimize(screen.Pixels().data());
  }
}
BENCHMARK(BM_OverviewPaintOneScreen)->Unit(benchmark::kMicrosecond);

} // namespace
