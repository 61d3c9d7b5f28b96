#include "app/cli/Commands.h"

#include <ostream>
#include <vector>

namespace karvel::cli {

int RunCli(int argc, const char* const* argv, Io io) {
  CLI::App app{"karvel-cli: inspect Siemens firmware images, make vkp patches and export fonts"};
  app.require_subcommand(1);
  std::vector<std::pair<CLI::App*, Runner>> commands;
  auto add = [&](Runner (*adder)(CLI::App&)) {
    const auto before = app.get_subcommands({}).size();
    Runner runner = adder(app);
    auto subs = app.get_subcommands({});
    if (subs.size() > before) {
      commands.emplace_back(subs.back(), std::move(runner));
    }
  };
  add(&AddInfoCommand);
  add(&AddVkpCommand);
  add(&AddExportFontsCommand);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e, io.out, io.err);
  }
  for (auto& [sub, runner] : commands) {
    if (sub->parsed()) {
      return runner(io);
    }
  }
  return 1;
}

} // namespace karvel::cli
