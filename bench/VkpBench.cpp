// The vkp comparison and text building on 32 MiB images, against a plain memcmp of the same
// two buffers over their whole length: the least any full comparison has to do. Reading that
// patch back and planning its apply are measured beside the export that wrote it.

#include "files/VkpDiff.h"
#include "files/VkpExport.h"
#include "files/VkpPatchPlan.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kImageSize = 32u << 20;

struct ImagePair {
  Bytes disk;
  Bytes image;
};

// changes == 0 stands for 1 % of all bytes.
const ImagePair& Pair(int changes) {
  static ImagePair scattered, onePercent;
  ImagePair& pair = changes == 0 ? onePercent : scattered;
  if (pair.disk.empty()) {
    std::mt19937_64 random(7);
    pair.disk.resize(kImageSize);
    for (auto& b : pair.disk) {
      b = static_cast<std::uint8_t>(random());
    }
    pair.image = pair.disk;
    const std::size_t count = changes == 0 ? kImageSize / 100 : static_cast<std::size_t>(changes);
    for (std::size_t i = 0; i < count; ++i) {
      pair.image[random() % kImageSize] ^= static_cast<std::uint8_t>(1 + random() % 255);
    }
  }
  return pair;
}

void SetLabel(benchmark::State& state) {
  state.SetLabel(state.range(0) == 0 ? "1% changed" : "100 changes");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kImageSize));
}

// A single memcmp stops at the first difference, so the baseline compares block by block
// to the end, reading every byte once like the comparison under test.
void BM_MemcmpBaseline(benchmark::State& state) {
  const ImagePair& pair = Pair(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    int differing = 0;
    for (std::size_t at = 0; at < kImageSize; at += 4096) {
      differing += std::memcmp(pair.disk.data() + at, pair.image.data() + at, 4096) != 0;
    }
    benchmark::DoNotOptimize(differing);
  }
  SetLabel(state);
}

// The same full read without any difference to stop at or to record: the disk buffer against
// an identical copy. A full comparison cannot do with less.
void BM_MemcmpFullLength(benchmark::State& state) {
  const ImagePair& pair = Pair(static_cast<int>(state.range(0)));
  static const Bytes copy = pair.disk;
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::memcmp(pair.disk.data(), copy.data(), kImageSize));
  }
  SetLabel(state);
}

void BM_FindDifferences(benchmark::State& state) {
  const ImagePair& pair = Pair(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto runs = karvel::files::FindDifferences(pair.disk, pair.image);
    benchmark::DoNotOptimize(runs.data());
  }
  SetLabel(state);
}

const karvel::files::VkpHeader kHeader{"KARVEL 1.0", "001", "12/12/26", "21:55:25", "SIEMENS C65, 50, fw:3C"};

void BM_BuildVkpExport(benchmark::State& state) {
  const ImagePair& pair = Pair(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto result = karvel::files::BuildVkpExport(pair.disk, pair.image, kHeader, {true, true, 16});
    benchmark::DoNotOptimize(result.Text.data());
  }
  SetLabel(state);
}

const std::string& ExportText(int changes) {
  static std::string scattered, onePercent;
  std::string& text = changes == 0 ? onePercent : scattered;
  if (text.empty()) {
    const ImagePair& pair = Pair(changes);
    text = karvel::files::BuildVkpExport(pair.disk, pair.image, kHeader, {true, true, 16}).Text;
  }
  return text;
}

void BM_ReadVkpPatch(benchmark::State& state) {
  const std::string& text = ExportText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto patch = karvel::files::ReadVkpPatch(text);
    benchmark::DoNotOptimize(patch.Records.data());
  }
  SetLabel(state);
}

void BM_PlanVkpPatch(benchmark::State& state) {
  const ImagePair& pair = Pair(static_cast<int>(state.range(0)));
  const karvel::files::VkpPatch patch =
      karvel::files::ReadVkpPatch(ExportText(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    auto plan = karvel::files::PlanPatch(pair.disk, patch, karvel::files::PatchDirection::Apply);
    benchmark::DoNotOptimize(plan.Writes.data());
  }
  SetLabel(state);
}

BENCHMARK(BM_MemcmpBaseline)->Arg(100)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcmpFullLength)->Arg(100)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindDifferences)->Arg(100)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildVkpExport)->Arg(100)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadVkpPatch)->Arg(100)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanVkpPatch)->Arg(100)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
