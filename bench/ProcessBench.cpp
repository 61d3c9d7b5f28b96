// karvel-cli as a user runs it: a whole process, its loading and start-up included, against a
// small C program started the same way. BM_ProcessStartUp compares the two doing nothing
// (karvel-cli printing a command's help), BM_ProcessInfo karvel-cli info --json on the 32 MiB
// image against the C program reading that image. The in-process BM_CliInfo beside it shows
// what the command itself costs.

#include "bench/BenchImage.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using karvel::bench::BenchDir;
using karvel::bench::BenchImagePath;
using Clock = std::chrono::steady_clock;

// Runs the program with its output thrown away and waits for it; the wall time it took, or
// nothing when it could not start or failed.
std::optional<Clock::duration> RunProcess(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) {
    argv.push_back(const_cast<char*>(a.c_str()));
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  return Clock::now() - start;
}

// Each iteration runs karvel-cli, then, untimed, the C program, so that the ratio ("x_floor")
// and the difference in milliseconds ("over_floor_ms") come from the same moments of the machine.
void TimeAgainstCProgram(benchmark::State& state, const std::vector<std::string>& cli,
                         const std::vector<std::string>& floor) {
  Clock::duration cliTime{};
  Clock::duration floorTime{};
  for (auto _ : state) {
    const std::optional<Clock::duration> ran = RunProcess(cli);
    state.PauseTiming();
    const std::optional<Clock::duration> floorRan = RunProcess(floor);
    if (!ran || !floorRan) {
      state.SkipWithError("a program failed");
      break;
    }
    cliTime += *ran;
    floorTime += *floorRan;
    state.ResumeTiming();
  }
  if (floorTime.count() > 0 && state.iterations() > 0) {
    using Ms = std::chrono::duration<double, std::milli>;
    const auto runs = static_cast<double>(state.iterations());
    state.counters["x_floor"] = Ms(cliTime) / Ms(floorTime);
    state.counters["over_floor_ms"] = (Ms(cliTime) - Ms(floorTime)).count() / runs;
    state.counters["floor_ms"] = Ms(floorTime).count() / runs;
  }
}

void BM_ProcessStartUp(benchmark::State& state) {
  TimeAgainstCProgram(state, {KARVEL_CLI_PATH, "info", "--help"}, {KARVEL_READ_FLOOR_PATH});
}
BENCHMARK(BM_ProcessStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProcessInfo(benchmark::State& state) {
  const std::string& path = BenchImagePath();
  TimeAgainstCProgram(state,
                      {KARVEL_CLI_PATH, "info", path, "--app-dir", BenchDir().Path().string(), "--json"},
                      {KARVEL_READ_FLOOR_PATH, path});
}
BENCHMARK(BM_ProcessInfo)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
