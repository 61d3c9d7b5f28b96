/*
 * Shared pieces of the per-set font commands. AddFontSetOptions and AddImportFileOptions register
 * options that fill the caller's FontSetArgs and strings; OpenFontSets then fills an OpenedFont
 * step by step and stops at the first failure with an exit status, leaving set null when --set was
 * 0; SaveImport applies the records to that OpenedFont's document as one edit, writes the whole
 * image and prints the summary.
 */
#include "app/cli/GlyphSetArgs.h"
#include "app/cli/NumberOptions.h"
#include "app/cli/OpenImage.h"

#include "core/MessageEnglish.h"
#include "files/Edits.h"
#include "files/GlyphPlacement.h"
#include "files/SetGlyphEdits.h"
#include "fonts/FontsMessages.h"

#include <CLI/CLI.hpp>

#include <ostream>

namespace karvel::cli {

void AddFontSetOptions(CLI::App& cmd, FontSetArgs& args, bool setRequired) {
  cmd.add_option("IMAGE", args.image, "the firmware image")->required();
  // Any whole number is taken here; OpenFontSets checks the row against the image's font count and
  // gives kUsageError when it is outside.
  cmd.add_option("--font", args.font,
                 "the font's row in the font table, from 1 (as info --json numbers them)")
      ->required()
      ->check(AnyWholeNumber())
      ->type_name("ROW");
  CLI::Option* set =
      cmd.add_option("--set", args.set, "the set's row in the font's character-set table, from 1")
          ->check(WholeNumberFrom(1))
          ->type_name("ROW");
  // When the option is not required and not given, set stays 0, meaning every set of the font.
  if (setRequired) {
    set->required();
  }
}

void AddImportFileOptions(CLI::App& cmd, std::string& from, const std::string& fromHelp,
                          const std::string& fromName, std::string& edited) {
  cmd.add_option("--from", from, fromHelp)->required()->type_name(fromName);
  cmd.add_option("-o,--output", edited, "the edited image to write (IMAGE itself only when named here)")
      ->required()
      ->type_name("EDITED");
}

std::optional<int> OpenFontSets(const FontSetArgs& args, OpenedFont& opened, Io io) {
  const firmware::AnalysisContext context = CommandContext({}, opened.analysis);
  const fonts::LoadOutcome loaded =
      OpenImage(args.image, context, opened.editor, opened.document, opened.analysis);
  if (!loaded.ok) {
    io.err << loaded.error << "\n";
    return kBadFile;
  }
  if (!opened.analysis.Area.FontsFound) {
    io.err << core::EnglishText(core::Message(fonts::messages::NoFontTable, {args.image}))
           << "; there is nothing to do.\n";
    return kNothingToDo;
  }
  // Checked only once the font table is found; with 4 fonts, rows 0 and 5 are refused.
  if (args.font < 1 || args.font > opened.analysis.Area.FontCount) {
    io.err << NotAFontRow(args.font, opened.analysis.Area.FontCount) << "\n";
    return kUsageError;
  }
  opened.sets = fonts::ReadFontSets(opened.document.Content(), opened.analysis.Area, args.font);
  if (opened.sets.empty()) {
    io.err << "The font table of \"" << args.image << "\" has no font with character sets in row "
           << args.font << ".\n";
    return kNothingToDo;
  }
  if (args.set == 0) {
    return std::nullopt;
  }
  // opened.set points into opened.sets, so it stays valid only while that vector is not changed;
  // if two sets shared a row the last one would win.
  for (const fonts::GlyphSet& set : opened.sets) {
    if (set.Row == args.set) {
      opened.set = &set;
    }
  }
  if (opened.set == nullptr) {
    io.err << "Font " << args.font << " has no character set in row " << args.set << " (it has "
           << opened.sets.size() << ").\n";
    return kNothingToDo;
  }
  // A set that is found but holds no glyph is refused with status 1 too.
  if (opened.set->Glyphs.empty()) {
    io.err << "Set " << args.set << " of font " << args.font << " holds no glyph.\n";
    return kNothingToDo;
  }
  return std::nullopt;
}

int SaveImport(OpenedFont& opened, const fonts::GlyphSet& set, std::span<const fonts::GlyphRecord> records,
               const ImportCounts& counts, const std::string& edited, Io io) {
  // The records are copied into a vector for ImportEdit.
  files::ApplyEdit(opened.editor, opened.document, files::ImportEdit(set, {records.begin(), records.end()}));
  // Written also when no byte changed: EDITED is then a copy of IMAGE, as the user asked.
  if (const int status = WriteOutput(edited, opened.document.Content().Bytes(), io); status != 0) {
    return status;
  }
  // Printed only after the write succeeds.
  io.out << core::EnglishText(files::ImportSummary(counts.Imported, counts.Missing, counts.Cropped)) << "\n";
  return 0;
}

} // namespace karvel::cli
