/*
 * Defines the import-png subcommand, which takes the glyphs of one font set from a PNG sheet and
 * saves the edited image. AddImportPngCommand binds the options into a shared ImportPngArgs, which
 * the returned runner hands to Run once parsing is done. Run opens the set, reads the sheet file,
 * decodes it against the document's current content and the set, then passes the records to
 * SaveImport. A failure at any of these steps returns its status before SaveImport is called.
 */
#include "app/cli/Commands.h"
#include "app/cli/GlyphSetArgs.h"
#include "app/cli/ProblemReport.h"

#include "files/GlyphSheet.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <ostream>

namespace karvel::cli {
namespace {

struct ImportPngArgs {
  FontSetArgs target;
  std::string sheet;
  std::string edited;
};

int Run(const ImportPngArgs& args, Io io) {
  OpenedFont opened;
  if (const std::optional<int> status = OpenFontSets(args.target, opened, io)) {
    return *status;
  }
  const fonts::GlyphSet* set = opened.set;
  const std::optional<core::ByteBuffer> file = ReadInput(args.sheet, io);
  if (!file) {
    return kBadFile;
  }
  // The document's content is passed along with the set, so the sheet is decoded against the image
  // as it stands now.
  const auto read = files::ReadSetSheetPng(*file, opened.document.Content(), *set);
  if (!read) {
    return ReportProblem(args.sheet, read.Error(), io);
  }
  const auto& records = read.Value();
  // Every record counts as imported; a sheet gives no list of missing codes and no cropped pixels,
  // so those are passed as empty and 0.
  return SaveImport(opened, *set, records, {static_cast<int>(records.size()), {}, 0}, args.edited, io);
}

} // namespace

Runner AddImportPngCommand(CLI::App& app) {
  auto args = std::make_shared<ImportPngArgs>();
  CLI::App* cmd = app.add_subcommand(
      "import-png",
      "Take the glyphs of a set of a font of IMAGE from a PNG sheet laid out as export-png draws it (any "
      "scale), write the image with them to EDITED and print how many were imported. A width byte changes "
      "only where the sheet's red strip shows another width. Exit status: 0 done, 1 no font table or no such "
      "font or set, 2 a file could not be read or written or the sheet has the wrong size, or the command "
      "line is wrong.");
  AddFontSetOptions(*cmd, args->target, true);
  AddImportFileOptions(*cmd, args->sheet, "the PNG sheet", "SHEET", args->edited);
  return [args](Io io) { return Run(*args, io); };
}

} // namespace karvel::cli
