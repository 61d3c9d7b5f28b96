/*
 * Draws one set of one font of an image as a PNG sheet and writes it to the required -o file.
 * AddFontSetOptions is called with setRequired true and --set only takes rows from 1, so once
 * OpenFontSets returns nullopt opened.set points at a set with glyphs, which Run passes to
 * SetSheetPng unchecked.
 */
#include "app/cli/Commands.h"
#include "app/cli/GlyphSetArgs.h"
#include "app/cli/NumberOptions.h"

#include "files/GlyphSheet.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <ostream>

namespace karvel::cli {
namespace {

struct ExportPngArgs {
  FontSetArgs target;
  // --scale is checked to lie between kMinSheetScale and kMaxSheetScale before Run.
  int scale = files::kDefaultSheetScale;
  std::string output;
};

int Run(const ExportPngArgs& args, Io io) {
  OpenedFont opened;
  if (const std::optional<int> status = OpenFontSets(args.target, opened, io)) {
    return *status;
  }
  return WriteOutput(args.output, files::SetSheetPng(opened.document.Content(), *opened.set, args.scale), io);
}

} // namespace

Runner AddExportPngCommand(CLI::App& app) {
  auto args = std::make_shared<ExportPngArgs>();
  CLI::App* cmd = app.add_subcommand(
      "export-png",
      "Draw a set of a font of IMAGE as a PNG sheet for a paint program: 16 cells a row in code order, each "
      "cell a width strip (red up to the width) over the glyph (black on white), grey lines between cells. "
      "Exit status: 0 written, 1 no font table or no such font or set, 2 a file could not be read or "
      "written, or the command line is wrong.");
  AddFontSetOptions(*cmd, args->target, true);
  cmd->add_option("--scale", args->scale, "screen pixels per glyph pixel")
      ->check(WholeNumber(files::kMinSheetScale, files::kMaxSheetScale))
      ->capture_default_str();
  cmd->add_option("-o,--output", args->output, "the PNG file to write")->required()->type_name("FILE");
  return [args](Io io) { return Run(*args, io); };
}

} // namespace karvel::cli
