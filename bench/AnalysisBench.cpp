// Opening and analysing a 32 MiB image whose font table lies near its end (load,
// identification, font discovery, font table, character sets, summary) against only
// reading the same file into memory. The analysis should add less than the read itself.
#include "bench/BenchImage.h"
#include "firmware/FontDiscovery.h"
#include "fonts/FontListing.h"
#include "fonts/ImageLoad.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

using karvel::bench::BenchImagePath;
using karvel::bench::kBenchImageSize;

const std::string& ImagePath() {
  return BenchImagePath();
}

void BM_ReadFile(benchmark::State& state) {
  const std::string& path = ImagePath();
  for (auto _ : state) {
    std::vector<std::uint8_t> bytes(kBenchImageSize);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    benchmark::DoNotOptimize(read);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_ReadFile)->Unit(benchmark::kMillisecond);

void BM_OpenAndAnalyse(benchmark::State& state) {
  const std::string& path = ImagePath();
  for (auto _ : state) {
    karvel::core::EditorState editor;
    karvel::core::Document document;
    karvel::firmware::Analysis analysis;
    karvel::fonts::FontListing tables;
    karvel::firmware::ReadProgress bar;
    const auto outcome = karvel::fonts::LoadImage(path, editor, document, analysis, {}, bar, {}, &tables);
    if (!outcome.ok || !analysis.Area.FontsFound || analysis.Area.FontCount != 4) {
      state.SkipWithError("the fonts of the benchmark image were not found");
      break;
    }
    benchmark::DoNotOptimize(tables.Figures);
  }
}
BENCHMARK(BM_OpenAndAnalyse)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The part of the analysis that scans: discovery on the image already in memory.
void BM_DiscoverFontArea(benchmark::State& state) {
  karvel::firmware::ReadProgress bar;
  const auto read = karvel::firmware::ReadImageFile(ImagePath(), bar);
  for (auto _ : state) {
    karvel::firmware::FontArea area;
    benchmark::DoNotOptimize(karvel::firmware::DiscoverFontArea(read.image, "x65", 0, area));
    benchmark::DoNotOptimize(area.FontCount);
  }
}
BENCHMARK(BM_DiscoverFontArea)->Unit(benchmark::kMillisecond);

void BM_ReadImageFile(benchmark::State& state) {
  for (auto _ : state) {
    karvel::firmware::ReadProgress bar;
    const auto read = karvel::firmware::ReadImageFile(ImagePath(), bar);
    benchmark::DoNotOptimize(read.image.Bytes().data());
  }
}
BENCHMARK(BM_ReadImageFile)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The survey alone over an image in memory, against the marker search over the same bytes.
void BM_SurveyInMemory(benchmark::State& state) {
  karvel::firmware::ReadProgress bar;
  const auto read = karvel::firmware::ReadImageFile(ImagePath(), bar);
  for (auto _ : state) {
    karvel::firmware::ImageSurvey survey(read.image.Size());
    survey.Survey(read.image.Bytes(), 0, read.image.Bytes().size());
    benchmark::DoNotOptimize(survey.FirstMarker(false));
  }
}
BENCHMARK(BM_SurveyInMemory)->Unit(benchmark::kMillisecond);

void BM_MarkerSearchInMemory(benchmark::State& state) {
  karvel::firmware::ReadProgress bar;
  const auto read = karvel::firmware::ReadImageFile(ImagePath(), bar);
  for (auto _ : state) {
    benchmark::DoNotOptimize(karvel::firmware::FindFontMarker(read.image, "x65"));
  }
}
BENCHMARK(BM_MarkerSearchInMemory)->Unit(benchmark::kMillisecond);

} // namespace
