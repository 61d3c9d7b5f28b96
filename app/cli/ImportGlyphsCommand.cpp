/*
 * Defines the import-glyphs subcommand: it opens one font set of the image, reads glyphs for that
 * set's codes from a font file at a pixel size, places them on a baseline and saves the edited
 * image. AddImportGlyphsCommand binds the options into a shared ImportGlyphsArgs, and the runner
 * it returns later passes that same object to Run, so parsing has to finish before the runner is
 * called. Run checks the set, the baseline, the font file read and its damage in that order. It
 * returns a status at the first failure, and SaveImport is reached only when at least one glyph
 * was imported.
 */
#include "app/cli/Commands.h"
#include "app/cli/GlyphSetArgs.h"
#include "app/cli/NumberOptions.h"
#include "app/cli/ProblemReport.h"

#include "core/MessageEnglish.h"
#include "files/FontFile.h"
#include "files/GlyphPlacement.h"
#include "files/SetGlyphEdits.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <memory>
#include <ostream>

namespace karvel::cli {
namespace {

struct ImportGlyphsArgs {
  FontSetArgs target;
  std::string font;
  int pixelSize = 0; // 0: the set's height
  int baseline = -1; // -1: the font's ascent
  std::string edited;
};

int Run(const ImportGlyphsArgs& args, Io io) {
  OpenedFont opened;
  if (const std::optional<int> status = OpenFontSets(args.target, opened, io)) {
    return *status;
  }
  const fonts::GlyphSet* set = opened.set;
  // The --baseline validator rejects negative input, so only the top of the range is checked here;
  // the -1 default passes this test whenever the height is not negative.
  if (args.baseline > set->Height) {
    io.err << "--baseline " << args.baseline << " is outside 0.." << set->Height << ", the set's height.\n";
    return kBadFile;
  }
  const std::optional<core::ByteBuffer> file = ReadInput(args.font, io);
  if (!file) {
    return kBadFile;
  }
  const auto read =
      files::ReadFontGlyphs(*file, files::SetCodes(*set), args.pixelSize > 0 ? args.pixelSize : set->Height);
  if (!read) {
    return ReportProblem(args.font, read.Error(), io);
  }
  const files::FontGlyphs& font = read.Value();
  // Any damaged glyph refuses the whole import, so a partly damaged font never leads to a partial
  // write.
  if (!font.Damaged.empty()) {
    io.err << "\"" << args.font << "\" is "
           << core::EnglishText(files::DamagedGlyphsText(font.Damaged.size())) << "; nothing was written.\n";
    return kBadFile;
  }
  // An explicit --baseline wins; otherwise the font's ascent is clamped into 0..Height, so an
  // ascent of 14 in a 12-row set gives baseline 12 and a negative ascent gives 0.
  const int baseline = args.baseline >= 0 ? args.baseline : std::clamp(font.Ascent, 0, set->Height);
  const files::GlyphImport import =
      files::PlaceGlyphs(*set, files::ReadSetGlyphs(opened.document.Content(), *set), font, baseline);
  // Zero imported means no code of the set was in the font; this is reported as nothing to do
  // rather than as a file error.
  if (import.Imported == 0) {
    io.err << "\"" << args.font << "\" has no glyph for any code of set " << set->Row << ".\n";
    return kNothingToDo;
  }
  // The imported, missing and cropped counts go to SaveImport along with the records.
  return SaveImport(opened, *set, import.Records, {import.Imported, import.Missing, import.Cropped},
                    args.edited, io);
}

} // namespace

Runner AddImportGlyphsCommand(CLI::App& app) {
  // The arguments live in a shared_ptr because the options write into them during parsing and the
  // returned lambda reads them later; both must see the same object.
  auto args = std::make_shared<ImportGlyphsArgs>();
  CLI::App* cmd = app.add_subcommand(
      "import-glyphs",
      "Take the glyphs of a set of a font of IMAGE from a font file (BDF, PCF, .pcf.gz, OTB, TTF, OTF), each "
      "placed on the baseline with its advance as the width byte, write the image with them to EDITED and "
      "print how many were imported, which codes the font lacks and how many pixels fell outside the cell. A "
      "bitmap font gives its strike nearest the pixel size; an outline font is rendered in monochrome at it. "
      "Exit status: 0 done, 1 no font table, no such font or set, or no code of the set in the font file, 2 "
      "a file could not be read or written, the font file is damaged, or the command line is wrong.");
  AddFontSetOptions(*cmd, args->target, true);
  AddImportFileOptions(*cmd, args->font, "the font file", "FONTFILE", args->edited);
  cmd->add_option("--pixel-size", args->pixelSize,
                  "the size to take the glyphs at (default: the set's height)")
      ->check(WholeNumber(files::kMinFontPixelSize, files::kMaxFontPixelSize))
      ->type_name("N");
  cmd->add_option("--baseline", args->baseline,
                  "pixel rows above the baseline, 0..the set's height (default: the font's ascent)")
      ->check(WholeNumberFrom(0))
      ->type_name("N");
  return [args](Io io) { return Run(*args, io); };
}

} // namespace karvel::cli
