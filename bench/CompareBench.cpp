// The font tools on 32 MiB images. Comparing the fonts of two images whose font tables are
// full (every font with twenty sets of whole blocks) and lie at different offsets, against
// only opening and analysing both: the compare should add little to the two analyses (well
// within 2x). And drawing a line of 200 characters in a font, against filling a picture of
// the same size: far under a frame (16.7 ms) either way.
#include "bench/BenchImage.h"
#include "fonts/ComparedImage.h"
#include "fonts/FontCompare.h"
#include "fonts/TextRender.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using karvel::bench::BenchDir;
using karvel::bench::kBenchImageSize;
using karvel::testing::FontImageBuilder;
using karvel::testing::FontSpec;
using karvel::testing::LayoutOptions;
using karvel::testing::SetSpec;

// Five fonts of twenty 128-code blocks each, the first font opening with the ASCII range the
// font table is found by.
std::vector<FontSpec> FullFonts() {
  std::vector<FontSpec> fonts;
  for (const int height : {16, 14, 13, 12, 10}) {
    FontSpec font{height, {{0x0000, 0x20, 0x7E, 2}}};
    for (int block = 1; block < 20; ++block) {
      font.Sets.push_back({block * 0x80, 0x00, 0x7F, 2});
    }
    fonts.push_back(font);
  }
  return fonts;
}

// Random bytes with the signature, and the font area at areaOffset; B's glyphs differ from
// A's in every 97th byte.
std::string WriteImage(const char* name, std::int64_t areaOffset, bool changed) {
  FontImageBuilder builder = karvel::bench::SignedNoiseImage();
  LayoutOptions options;
  options.GlyphFill = 0x5A;
  const auto layout = builder.Layout(areaOffset, FullFonts(), options);
  if (changed) {
    for (std::int64_t at = layout.GlyphOffset[0][0]; at < layout.GlyphEnd; at += 97) {
      builder.Raw().Bytes(static_cast<std::size_t>(at), {0x81});
    }
  }
  return BenchDir().WriteFile(name, builder.Raw().Data()).string();
}

// Each image is written at its first call, which the benchmarks make before they time.
const std::string& PathA() {
  static const std::string path = WriteImage("a.bin", kBenchImageSize - 0x100000, false);
  return path;
}

const std::string& PathB() {
  static const std::string path = WriteImage("b.bin", kBenchImageSize - 0x300000, true);
  return path;
}

bool Load(const std::string& path, karvel::fonts::ComparedImage& image) {
  return karvel::fonts::LoadComparedImage(path, {}, image).ok && image.Analysis.Area.FontsFound;
}

bool LoadBoth(karvel::fonts::ComparedImage& a, karvel::fonts::ComparedImage& b, benchmark::State& state) {
  if (!Load(PathA(), a) || !Load(PathB(), b)) {
    state.SkipWithError("the fonts of the benchmark images were not found");
    return false;
  }
  return true;
}

void BM_AnalyseBoth(benchmark::State& state) {
  PathA();
  PathB();
  for (auto _ : state) {
    karvel::fonts::ComparedImage a;
    karvel::fonts::ComparedImage b;
    if (!LoadBoth(a, b, state)) {
      break;
    }
    benchmark::DoNotOptimize(b.Analysis.Area.FontCount);
  }
}
BENCHMARK(BM_AnalyseBoth)->Unit(benchmark::kMillisecond);

void BM_AnalyseBothAndCompare(benchmark::State& state) {
  std::size_t differences = 0;
  PathA();
  PathB();
  for (auto _ : state) {
    karvel::fonts::ComparedImage a;
    karvel::fonts::ComparedImage b;
    if (!LoadBoth(a, b, state)) {
      break;
    }
    std::vector<std::pair<int, int>> pairs;
    for (const int row : karvel::fonts::CommonFontRows(a.Analysis.Area, b.Analysis.Area)) {
      pairs.emplace_back(row, row);
    }
    differences = 0;
    for (const auto& c :
         karvel::fonts::ComparePairs(a.Image(), a.Analysis.Area, b.Image(), b.Analysis.Area, pairs)) {
      differences += c.Differences.size();
    }
    benchmark::DoNotOptimize(differences);
  }
  state.counters["differences"] = static_cast<double>(differences);
}
BENCHMARK(BM_AnalyseBothAndCompare)->Unit(benchmark::kMillisecond);

// A line of 200 characters of font 1: ASCII and the letters of two other blocks.
std::u32string Line() {
  std::u32string text;
  for (int i = 0; i < 200; ++i) {
    text.push_back(static_cast<char32_t>(i % 3 == 0 ? 0x400 + i % 96 : 0x20 + i % 95));
  }
  return text;
}

// Image A with the sets of its font 1, or nothing when its fonts were not found.
struct FontOne {
  karvel::fonts::ComparedImage Image;
  std::vector<karvel::fonts::GlyphSet> Sets;
};

std::unique_ptr<FontOne> LoadFontOne(benchmark::State& state) {
  auto font = std::make_unique<FontOne>();
  if (!Load(PathA(), font->Image)) {
    state.SkipWithError("the fonts of the benchmark image were not found");
    return nullptr;
  }
  font->Sets = karvel::fonts::ReadFontSets(font->Image.Image(), font->Image.Analysis.Area, 1);
  return font;
}

void BM_RenderLine200(benchmark::State& state) {
  const auto font = LoadFontOne(state);
  if (!font) {
    return;
  }
  const auto& a = font->Image;
  const auto& sets = font->Sets;
  const std::u32string text = Line();
  for (auto _ : state) {
    const auto rendered = karvel::fonts::RenderText(a.Image(), sets, text, 1);
    benchmark::DoNotOptimize(rendered.Picture.Pixels().data());
  }
}
BENCHMARK(BM_RenderLine200)->Unit(benchmark::kMicrosecond);

// The baseline: a picture of the same size, allocated and filled with paper.
void BM_FillLinePicture(benchmark::State& state) {
  const auto font = LoadFontOne(state);
  if (!font) {
    return;
  }
  const auto size = karvel::fonts::RenderText(font->Image.Image(), font->Sets, Line(), 1);
  for (auto _ : state) {
    karvel::core::Raster picture(size.Width, size.Height, karvel::fonts::kTextPaper);
    benchmark::DoNotOptimize(picture.Pixels().data());
  }
}
BENCHMARK(BM_FillLinePicture)->Unit(benchmark::kMicrosecond);

} // namespace
