#include "app/cli/Commands.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace karvel::cli {
namespace {

// A subcommand as the program's help lists it, and what adds it with all its options.
struct CommandEntry {
  const char* name;
  const char* summary; // one line in the program's help; the paragraph is in the command's own
  Runner (*add)(CLI::App& app);
};

// Every subcommand, in the order the help lists them. A new command is one row here.
constexpr std::array kCommands{
    CommandEntry{"info", "Identify a firmware image and show its fonts", &AddInfoCommand},
    CommandEntry{"vkp", "Write the vkp patch that turns one image into another", &AddVkpCommand},
    CommandEntry{"export-fonts", "Export a character set of every font as raw font files",
                 &AddExportFontsCommand},
    CommandEntry{"export-bdf", "Write a font's sets as a BDF font", &AddExportBdfCommand},
    CommandEntry{"export-png", "Draw a set of a font as a PNG sheet", &AddExportPngCommand},
    CommandEntry{"import-png", "Take a set's glyphs from a PNG sheet", &AddImportPngCommand},
    CommandEntry{"import-glyphs", "Take a set's glyphs from a BDF, PCF, OTB, TTF or OTF font",
                 &AddImportGlyphsCommand},
    CommandEntry{"import-family", "Restyle every font of an image from a family of font files",
                 &AddImportFamilyCommand},
    CommandEntry{"render", "Draw a text in a font of the image as a PNG", &AddRenderCommand},
    CommandEntry{"diff-fonts", "List the glyphs in which the fonts of two images differ",
                 &AddDiffFontsCommand},
    CommandEntry{"port", "Copy a font's differing glyphs from another image", &AddPortCommand},
    CommandEntry{"apply-vkp", "Apply or revert a vkp patch", &AddApplyVkpCommand},
    CommandEntry{"vkp-glyphs", "List the glyphs a vkp patch would change", &AddVkpGlyphsCommand},
    CommandEntry{"transform", "Flip, rotate, shift, invert, embolden or fit a set's glyphs",
                 &AddTransformCommand},
};

// The names' column of the list: the longest name and two blanks either side.
constexpr std::size_t kNameColumn = 17;

// Lists each subcommand in one line, as git and cargo do; its own help keeps the paragraph it
// was added with.
class SummaryFormatter : public CLI::Formatter {
public:
  std::string make_subcommand(const CLI::App* sub) const override {
    for (const CommandEntry& command : kCommands) {
      if (sub->get_name() == command.name) {
        std::ostringstream out;
        CLI::detail::format_help(out, command.name, command.summary, kNameColumn);
        return out.str();
      }
    }
    return Formatter::make_subcommand(sub);
  }
};

// Only a command named on the command line gets its options and checks built, at start-up
// cost: CLI11 can choose no other. When none is named, all are bare names, which is all that
// the list of commands or a wrong name needs.
bool Named(int argc, const char* const* argv, std::string_view name) {
  for (int i = 1; i < argc; ++i) {
    if (argv[i] == name) {
      return true;
    }
  }
  return false;
}

} // namespace

int RunCli(int argc, const char* const* argv, Io io) {
  CLI::App app{"karvel-cli: inspect Siemens firmware images, make, apply and revert vkp patches and list "
               "the glyphs they change, export, render, compare, port and transform fonts, and move glyphs "
               "to and from BDF, PNG and font files"};
  app.formatter(std::make_shared<SummaryFormatter>());
  app.require_subcommand(1);
  // A subcommand takes over its parent's help flag when it is added. A bare name can never be
  // chosen, so it goes without: the flag is a third of what adding one costs.
  const std::string helpFlag = app.get_help_ptr()->get_name(false, true);
  const std::string helpText = app.get_help_ptr()->get_description();
  // Once a command is named, its help or errors are what is shown, so the other names are left
  // out too; the list of commands only shows when none is.
  const bool anyNamed = std::ranges::any_of(
      kCommands, [&](const CommandEntry& command) { return Named(argc, argv, command.name); });
  std::vector<std::pair<CLI::App*, Runner>> commands;
  for (const CommandEntry& command : kCommands) {
    if (Named(argc, argv, command.name)) {
      app.set_help_flag(helpFlag, helpText);
      Runner runner = command.add(app);
      commands.emplace_back(app.get_subcommands({}).back(), std::move(runner));
    } else if (!anyNamed) {
      app.set_help_flag();
      app.add_subcommand(command.name, command.summary);
    }
  }
  app.set_help_flag(helpFlag, helpText);
  // Set after the subcommands, which would otherwise take it over into their own help.
  app.footer("Run karvel-cli COMMAND --help for a command's description, options and exit statuses.");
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
