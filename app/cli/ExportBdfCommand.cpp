/*
 * Writes the sets of one font of an image as BDF text, to -o FILE or to standard output when none
 * is given. Run opens the image through OpenFontSets, takes the one set --set names or else all of
 * the font's sets, checks --baseline against the height of the first of them, and passes the sets
 * with a family name and ascent to BdfText.
 */
#include "app/cli/Commands.h"
#include "app/cli/GlyphSetArgs.h"
#include "app/cli/NumberOptions.h"

#include "files/BdfExport.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <ostream>

namespace karvel::cli {
namespace {

struct ExportBdfArgs {
  FontSetArgs target;
  // -1 when --baseline is absent: the option only accepts 0 or more, so -1 passes the height check
  // and reaches BdfText as the ascent.
  int baseline = -1;
  std::string output;
};

int Run(const ExportBdfArgs& args, Io io) {
  OpenedFont opened;
  if (const std::optional<int> status = OpenFontSets(args.target, opened, io)) {
    return *status;
  }
  const std::vector<fonts::GlyphSet> sets =
      opened.set != nullptr ? std::vector<fonts::GlyphSet>{*opened.set} : opened.sets;
  // sets is never empty here, since OpenFontSets refuses a font without sets.
  const int height = sets.front().Height;
  // With a height of 16, --baseline 16 is accepted and 17 is refused with status 2.
  if (args.baseline > height) {
    io.err << "--baseline " << args.baseline << " is outside 0.." << height << ", the font's height.\n";
    return kBadFile;
  }
  files::BdfNaming naming;
  naming.Family = "Karvel Font " + std::to_string(args.target.font);
  naming.Ascent = args.baseline;
  const std::string text = files::BdfText(opened.document.Content(), sets, naming);
  return WriteOutputOrPrint(args.output, text, io);
}

} // namespace

Runner AddExportBdfCommand(CLI::App& app) {
  auto args = std::make_shared<ExportBdfArgs>();
  CLI::App* cmd = app.add_subcommand(
      "export-bdf",
      "Write a set of a font of IMAGE, or without --set every set of the font, as a BDF 2.1 font. Each glyph "
      "is its whole cell with the width byte as its advance; a fifth of the height (rounded down) lies below "
      "the baseline unless --baseline says otherwise. Exit status: 0 written, 1 no font table or no such "
      "font "
      "or set, 2 a file could not be read or written, or the command line is wrong.");
  AddFontSetOptions(*cmd, args->target, false);
  cmd->add_option("--baseline", args->baseline,
                  "pixel rows above the baseline, 0..the font's height (default: the height less a fifth of "
                  "it, rounded down)")
      ->check(WholeNumberFrom(0))
      ->type_name("N");
  cmd->add_option("-o,--output", args->output, "write the font to FILE instead of standard output");
  return [args](Io io) { return Run(*args, io); };
}

} // namespace karvel::cli
