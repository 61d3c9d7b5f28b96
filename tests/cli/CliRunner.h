#pragma once
// Runs karvel-cli in-process with the given arguments and keeps what it printed.

#include "app/cli/Commands.h"

#include <sstream>
#include <string>
#include <vector>

namespace karvel::cli {

struct CliRun {
  int status = 0;
  std::string out;
  std::string err;
};

inline CliRun RunCommand(std::vector<std::string> args) {
  args.insert(args.begin(), "karvel-cli");
  std::vector<const char*> argv;
  for (const auto& a : args) {
    argv.push_back(a.c_str());
  }
  std::ostringstream out;
  std::ostringstream err;
  CliRun run;
  run.status = RunCli(static_cast<int>(argv.size()), argv.data(), {out, err});
  run.out = out.str();
  run.err = err.str();
  return run;
}

} // namespace karvel::cli
