#pragma once
// The subcommands of karvel-cli. Each one registers its options on the parser and returns
// the exit status when it runs.

#include <functional>
#include <iosfwd>

// CLI11 is a large header library: only the files that build a parser include it.
namespace CLI {
class App;
} // namespace CLI

namespace karvel::cli {

// Streams a command writes to, so that tests can run commands in-process.
struct Io {
  std::ostream& out;
  std::ostream& err;
};

// Adds a subcommand; the returned function runs it after parsing and gives its exit status.
using Runner = std::function<int(Io)>;
Runner AddInfoCommand(CLI::App& app);
Runner AddVkpCommand(CLI::App& app);
Runner AddExportFontsCommand(CLI::App& app);
Runner AddExportBdfCommand(CLI::App& app);
Runner AddExportPngCommand(CLI::App& app);
Runner AddImportPngCommand(CLI::App& app);
Runner AddImportGlyphsCommand(CLI::App& app);
Runner AddImportFamilyCommand(CLI::App& app);
Runner AddRenderCommand(CLI::App& app);
Runner AddDiffFontsCommand(CLI::App& app);
Runner AddPortCommand(CLI::App& app);
Runner AddApplyVkpCommand(CLI::App& app);
Runner AddVkpGlyphsCommand(CLI::App& app);
Runner AddTransformCommand(CLI::App& app);

// Parses argv and runs the chosen subcommand.
int RunCli(int argc, const char* const* argv, Io io);

} // namespace karvel::cli
