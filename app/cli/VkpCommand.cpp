#include "app/cli/Commands.h"

#include <ostream>

namespace karvel::cli {

Runner AddVkpCommand(CLI::App& app) {
  app.add_subcommand("vkp", "not built yet");
  return [](Io io) {
    io.err << "vkp: not built yet\n";
    return 1;
  };
}

} // namespace karvel::cli
