#include "app/cli/Commands.h"

#include <ostream>
#include <vector>

namespace karvel::cli {

int RunCli(int argc, const char* const* argv, Io io) {
  CLI::App app{"karvel-cli: inspect Siemens firmware images, make, apply and revert vkp patches and list "
               "the glyphs they change, export, render, compare, port and transform fonts, and move glyphs "
               "to and from BDF, PNG and font files"};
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
  add(&AddExportBdfCommand);
  add(&AddExportPngCommand);
  add(&AddImportPngCommand);
  add(&AddImportGlyphsCommand);
  add(&AddImportFamilyCommand);
  add(&AddRenderCommand);
  add(&AddDiffFontsCommand);
  add(&AddPortCommand);
  add(&AddApplyVkpCommand);
  add(&AddVkpGlyphsCommand);
  add(&AddTransformCommand);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 has a code of its own for every kind of usage error; the help promises 2 for all
    // of them, and 0 where the user asked for help or the version.
    const int status = app.exit(e, io.out, io.err);
    return status == static_cast<int>(CLI::ExitCodes::Success) ? 0 : 2;
  }
  for (auto& [sub, runner] : commands) {
    if (sub->parsed()) {
      return runner(io);
    }
  }
  return 1;
}

} // namespace karvel::cli
