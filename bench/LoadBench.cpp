// karvel-cli info and vkp on 32 MiB images against the floor of what they must do: reading
// the file into a fresh buffer, and for vkp reading both files and comparing them. The
// commands run in-process with their output discarded, so that only their work counts.
// The image buffer asks for huge pages, the fastest way to own the bytes; the floors on such
// buffers are the ones the goals count against: info within 1.25x of BM_FloorReadOneIntoImageBuffer,
// vkp within 1.3x of BM_FloorReadBothIntoImageBuffersAndCompare. The plain floors stay in view
// for what huge pages gain.

#include "app/cli/Commands.h"
#include "bench/BenchImage.h"
#include "core/ByteBuffer.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using karvel::bench::BenchDir;
using karvel::bench::BenchImagePath;
using karvel::bench::kBenchImageSize;

// The edited copy: 100 bytes changed across the image.
const std::string& EditedPath() {
  static const std::string path = [] {
    std::vector<std::uint8_t> bytes(kBenchImageSize);
    const int fd = ::open(BenchImagePath().c_str(), O_RDONLY);
    const ssize_t got = ::read(fd, bytes.data(), bytes.size());
    ::close(fd);
    benchmark::DoNotOptimize(got);
    for (std::size_t i = 0; i < 100; ++i) {
      bytes[(i * 335549) % kBenchImageSize] ^= 0x5A;
    }
    return BenchDir().WriteFile("s65-edited.bin", bytes).string();
  }();
  return path;
}

// The floor: a fresh buffer that nothing writes before the read fills it.
std::unique_ptr<std::uint8_t[]> ReadFresh(const std::string& path) {
  auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(kBenchImageSize);
  const int fd = ::open(path.c_str(), O_RDONLY);
  std::size_t done = 0;
  while (done < kBenchImageSize) {
    const ssize_t n = ::read(fd, bytes.get() + done, kBenchImageSize - done);
    if (n <= 0) {
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return bytes;
}

int RunCli(std::vector<std::string> args) {
  std::vector<const char*> argv{"karvel-cli"};
  for (const auto& a : args) {
    argv.push_back(a.c_str());
  }
  std::ostringstream out;
  std::ostringstream err;
  return karvel::cli::RunCli(static_cast<int>(argv.size()), argv.data(), {out, err});
}

void BM_FloorReadOne(benchmark::State& state) {
  const std::string& path = BenchImagePath();
  for (auto _ : state) {
    auto bytes = ReadFresh(path);
    benchmark::DoNotOptimize(bytes.get());
  }
}
BENCHMARK(BM_FloorReadOne)->Unit(benchmark::kMillisecond);

// The floor of the commands' own reads: a fresh buffer of the image's kind, on huge pages.
karvel::core::ByteBuffer ReadIntoImageBuffer(const std::string& path) {
  karvel::core::ByteBuffer bytes(kBenchImageSize);
  const int fd = ::open(path.c_str(), O_RDONLY);
  const ssize_t got = ::read(fd, bytes.data(), bytes.size());
  ::close(fd);
  benchmark::DoNotOptimize(got);
  return bytes;
}

// Block by block to the end, as a full comparison must; memcmp alone stops early.
int DifferingBlocks(const std::uint8_t* a, const std::uint8_t* b) {
  int differing = 0;
  for (std::size_t at = 0; at < kBenchImageSize; at += 4096) {
    differing += std::memcmp(a + at, b + at, 4096) != 0;
  }
  return differing;
}

void BM_FloorReadOneIntoImageBuffer(benchmark::State& state) {
  const std::string& path = BenchImagePath();
  for (auto _ : state) {
    karvel::core::ByteBuffer bytes = ReadIntoImageBuffer(path);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_FloorReadOneIntoImageBuffer)->Unit(benchmark::kMillisecond);

// Runs the command in each iteration and, untimed, its floor beside it, so that the ratio of
// the two ("x_floor") comes from the same moments of the machine.
template <class Floor>
void TimeAgainstFloor(benchmark::State& state, const std::vector<std::string>& args, Floor floor) {
  using Clock = std::chrono::steady_clock;
  Clock::duration command{};
  Clock::duration floorTime{};
  for (auto _ : state) {
    const auto start = Clock::now();
    if (RunCli(args) != 0) {
      state.SkipWithError("the command failed");
      break;
    }
    const auto done = Clock::now();
    state.PauseTiming();
    floor();
    floorTime += Clock::now() - done;
    command += done - start;
    state.ResumeTiming();
  }
  if (floorTime.count() > 0) {
    state.counters["x_floor"] =
        std::chrono::duration<double>(command) / std::chrono::duration<double>(floorTime);
  }
}

void BM_CliInfo(benchmark::State& state) {
  const std::string& path = BenchImagePath();
  const std::string appDir = BenchDir().Path().string();
  TimeAgainstFloor(state, {"info", path, "--app-dir", appDir, "--json"}, [&] {
    const karvel::core::ByteBuffer bytes = ReadIntoImageBuffer(path);
    benchmark::DoNotOptimize(bytes.data());
  });
}
BENCHMARK(BM_CliInfo)->Unit(benchmark::kMillisecond);

void BM_FloorReadBothAndCompare(benchmark::State& state) {
  const std::string& original = BenchImagePath();
  const std::string& edited = EditedPath();
  for (auto _ : state) {
    auto a = ReadFresh(original);
    auto b = ReadFresh(edited);
    benchmark::DoNotOptimize(DifferingBlocks(a.get(), b.get()));
  }
}
BENCHMARK(BM_FloorReadBothAndCompare)->Unit(benchmark::kMillisecond);

void BM_FloorReadBothIntoImageBuffersAndCompare(benchmark::State& state) {
  const std::string& original = BenchImagePath();
  const std::string& edited = EditedPath();
  for (auto _ : state) {
    const karvel::core::ByteBuffer a = ReadIntoImageBuffer(original);
    const karvel::core::ByteBuffer b = ReadIntoImageBuffer(edited);
    benchmark::DoNotOptimize(DifferingBlocks(a.data(), b.data()));
  }
}
BENCHMARK(BM_FloorReadBothIntoImageBuffersAndCompare)->Unit(benchmark::kMillisecond);

void BM_CliVkp(benchmark::State& state) {
  const std::string& original = BenchImagePath();
  const std::string& edited = EditedPath();
  const std::string appDir = BenchDir().Path().string();
  TimeAgainstFloor(state, {"vkp", original, edited, "--app-dir", appDir}, [&] {
    const karvel::core::ByteBuffer a = ReadIntoImageBuffer(original);
    const karvel::core::ByteBuffer b = ReadIntoImageBuffer(edited);
    benchmark::DoNotOptimize(DifferingBlocks(a.data(), b.data()));
  });
}
BENCHMARK(BM_CliVkp)->Unit(benchmark::kMillisecond);

} // namespace
