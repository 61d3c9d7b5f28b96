#include "app/cli/Commands.h"

#include <ostream>

namespace karvel::cli {

Runner AddExportFontsCommand(CLI::App& app) {
  app.add_subcommand("export-fonts", "not built yet");
  return [](Io io) {
    io.err << "export-fonts: not built yet\n";
    return 1;
  };
}

} // namespace karvel::cli
