#include "app/cli/Commands.h"

#include <ostream>

namespace karvel::cli {

Runner AddInfoCommand(CLI::App& app) {
  app.add_subcommand("info", "not built yet");
  return [](Io io) {
    io.err << "info: not built yet\n";
    return 1;
  };
}

} // namespace karvel::cli
