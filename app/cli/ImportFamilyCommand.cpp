// karvel-cli import-family: every font of the image restyled from a family of font files.
#include "app/cli/CommandFiles.h"
#include "app/cli/Commands.h"
#include "app/cli/GlyphSetArgs.h"
#include "app/cli/NumberOptions.h"
#include "app/cli/OpenImage.h"
#include "app/cli/ProblemReport.h"

#include "core/MessageEnglish.h"
#include "files/Edits.h"
#include "files/FamilyImport.h"
#include "fonts/FontsMessages.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <memory>
#include <ostream>

namespace karvel::cli {
namespace {

// Filled by CLI11; from keeps the order given, which the everyFont test in Run relies on, and
// fontFiles holds raw ROW=FILE text that Choices parses.
struct ImportFamilyArgs {
  std::string image;
  std::vector<std::string> from;
  std::string edited;
  std::vector<std::string> fontFiles; // ROW=FILE
  std::vector<int> skipFonts;
  bool json = false;
};

// The image state Run builds; listing is filled by OpenImage and gives each font's height and
// name.
struct Opened {
  core::EditorState editor;
  core::Document document;
  firmware::Analysis analysis;
  fonts::FontListing listing;
};

// "FILE at 14 pixels", with how the size meets the font's height.
std::string SourceText(const files::FamilySource& source, const std::vector<files::FamilyFile>& family,
                       int height) {
  using enum files::FamilyFit;
  // LeftOut is tested before Imports(), so it gets its own text rather than "no file fits".
  if (source.Fit == LeftOut) {
    return "left out";
  }
  if (!source.Imports()) {
    return "no file fits";
  }
  // source.File indexes family, which is parallel to the paths read in Run.
  const std::string file = "\"" + family[static_cast<std::size_t>(source.File)].Name + "\"";
  const std::string size = std::to_string(source.PixelSize);
  // A Smaller fit with "a.bdf" at 12 pixels for a 14-pixel font gives "a.bdf" at 12 pixels,
  // centred in the 14-pixel cell.
  switch (source.Fit) {
  case Smaller:
    return file + " at " + size + " pixels, centred in the " + std::to_string(height) + "-pixel cell";
  case Larger:
    return file + " at " + size + " pixels, cropped to the " + std::to_string(height) + "-pixel cell";
  case Outline:
    return file + " rendered at " + size + " pixels";
  default:
    return file + " at " + size + " pixels";
  }
}

// Prints one line per planned font and an indented line per set of it found in import.Sets, or
// with json one document holding the same counts plus height, file and pixel size.
void PrintPlan(const std::vector<files::PlannedFont>& plan, const files::FamilyImport& import,
               const std::vector<files::FamilyFile>& family, bool json, Io io) {
  nlohmann::json fontsJson = nlohmann::json::array();
  for (const files::PlannedFont& font : plan) {
    nlohmann::json setsJson = nlohmann::json::array();
    if (!json) {
      io.out << "Font " << font.Font << " (" << font.Height << ", " << font.Name
             << "): " << SourceText(font.Source, family, font.Height) << "\n";
    }
    // Every set of the import is scanned for each font, keeping those of this font.
    for (const files::FamilySetImport& set : import.Sets) {
      if (set.Font != font.Font) {
        continue;
      }
      const files::GlyphImport& counts = set.Import;
      setsJson.push_back({{"set", set.Set.Row},
                          {"imported", counts.Imported},
                          {"missing", counts.Missing.size()},
                          {"cropped", counts.Cropped}});
      if (!json) {
        // A set's own source is shown only when it differs from its font's.
        io.out << "  set " << set.Set.Row << ": "
               << (set.Source == font.Source ? "" : SourceText(set.Source, family, font.Height) + ", ")
               << counts.Imported << " imported, " << counts.Missing.size() << " missing, " << counts.Cropped
               << " cropped\n";
      }
    }
    // A font that takes no file gets null for file and pixel_size in the JSON.
    const bool fed = font.Source.Imports();
    fontsJson.push_back(
        {{"font", font.Font},
         {"height", font.Height},
         {"file", fed ? nlohmann::json(family[static_cast<std::size_t>(font.Source.File)].Name)
                      : nlohmann::json(nullptr)},
         {"pixel_size", fed ? nlohmann::json(font.Source.PixelSize) : nlohmann::json(nullptr)},
         {"sets", setsJson}});
  }
  if (json) {
    io.out << nlohmann::json{{"fonts", fontsJson}}.dump(2) << "\n";
  }
}

// The file's index in files, added (for the fonts given it only) when the family lacks it.
int FileIndex(const std::string& path, std::vector<std::string>& paths) {
  // Exact string match, so the same file given twice shares one index: with paths {a, b}, "b"
  // gives 1, and "c" is appended and gives 2.
  const auto found = std::find(paths.begin(), paths.end(), path);
  if (found != paths.end()) {
    return static_cast<int>(found - paths.begin());
  }
  paths.push_back(path);
  return static_cast<int>(paths.size()) - 1;
}

// The choices of --font and --skip-font; nullopt with the reason told when a row is wrong.
std::optional<files::FamilyChoices> Choices(const ImportFamilyArgs& args, int fontCount,
                                            std::vector<std::string>& paths, Io io) {
  // FontFiles maps a row to a path index; LeftOutFonts collects the --skip-font rows.
  files::FamilyChoices choices;
  const auto rowOk = [&](int row, const char* option) {
    if (row >= 1 && row <= fontCount) {
      return true;
    }
    // The option name is printed in place of the first six characters of NotAFontRow's text.
    io.err << option << NotAFontRow(row, fontCount).substr(6) << "\n";
    return false;
  };
  for (const std::string& given : args.fontFiles) {
    const std::size_t equals = given.find('=');
    int row = 0;
    // end points at the '=', or at the end when there is none, and from_chars must stop exactly
    // there: "3=bold.bdf" gives row 3, while "x=f", "3", "3=" and "3a=f" are refused.
    const char* end = given.data() + (equals == std::string::npos ? given.size() : equals);
    if (equals == std::string::npos || equals + 1 == given.size() ||
        std::from_chars(given.data(), end, row).ptr != end) {
      io.err << "--font: \"" << given << "\" is not ROW=FILE.\n";
      return std::nullopt;
    }
    if (!rowOk(row, "--font")) {
      return std::nullopt;
    }
    // A second ROW=FILE for the same row replaces the first one's file index.
    choices.FontFiles[row] = FileIndex(given.substr(equals + 1), paths);
  }
  for (const int row : args.skipFonts) {
    if (!rowOk(row, "--skip-font")) {
      return std::nullopt;
    }
    choices.LeftOutFonts.insert(row);
  }
  return choices;
}

// Opens the image, checks the choices, reads every family file, builds one target per font row,
// plans and imports, and applies one edit and writes EDITED only when some glyph was imported;
// every failure before that returns with nothing written.
int Run(const ImportFamilyArgs& args, Io io) {
  Opened opened;
  const firmware::AnalysisContext context = CommandContext({}, opened.analysis);
  const fonts::LoadOutcome loaded =
      OpenImage(args.image, context, opened.editor, opened.document, opened.analysis, &opened.listing);
  if (!loaded.ok) {
    io.err << loaded.error << "\n";
    return kBadFile;
  }
  const firmware::FontArea& area = opened.analysis.Area;
  if (!area.FontsFound) {
    io.err << core::EnglishText(core::Message(fonts::messages::NoFontTable, {args.image}))
           << "; there is nothing to do.\n";
    return kNothingToDo;
  }
  // paths starts as the --from files and grows with the --font files not among them, so indexes
  // below args.from.size() are family files.
  std::vector<std::string> paths = args.from;
  // A malformed ROW=FILE or a row out of range gives kUsageError before any font file is read.
  const std::optional<files::FamilyChoices> choices = Choices(args, area.FontCount, paths, io);
  if (!choices) {
    return kUsageError;
  }
  // bytes stays parallel to paths and family; ImportFamily receives it together with the plan.
  std::vector<std::vector<std::uint8_t>> bytes;
  std::vector<files::FamilyFile> family;
  for (const std::string& path : paths) {
    std::optional<core::ByteBuffer> read = ReadInput(path, io);
    if (!read) {
      // A file that cannot be read stops the command; ReadInput has already written the reason to
      // io.err.
      return kBadFile;
    }
    bytes.emplace_back(read->begin(), read->end());
    auto facts = files::ReadFontFileFacts(bytes.back());
    if (!facts) {
      return ReportProblem(path, facts.Error(), io);
    }
    // A file named only by --font serves only the fonts it is given to.
    const bool everyFont = family.size() < args.from.size();
    family.push_back({path, facts.Value(), everyFont});
  }
  const core::Image& image = opened.document.Content();
  std::vector<files::FamilyTarget> targets;
  // Rows are numbered from 1, while listing.Fonts is indexed from 0.
  for (int font = 1; font <= opened.listing.FontRows(); ++font) {
    const fonts::FontEntry& entry = opened.listing.Fonts[static_cast<std::size_t>(font - 1)];
    files::FamilyTarget target{font, entry.Height, entry.Name, {}};
    for (const fonts::GlyphSet& set : fonts::ReadFontSets(image, area, font)) {
      target.Sets.push_back(set.Row);
    }
    targets.push_back(std::move(target));
  }
  const std::vector<files::PlannedFont> plan = files::PlanFamily(targets, family, *choices);
  auto imported = files::ImportFamily(image, area, plan, bytes);
  if (const auto* error = std::get_if<files::FamilyImportError>(&imported)) {
    // error->File indexes paths, so the message names the file that failed.
    return ReportProblem(paths[static_cast<std::size_t>(error->File)], core::Problem(error->What), io,
                         " Nothing was written.\n");
  }
  files::FamilyImport& import = std::get<files::FamilyImport>(imported);
  // An import that gave no glyph to any font leaves EDITED unwritten and gives status 1.
  if (import.Imported() == 0) {
    io.err << "No font of \"" << args.image << "\" received a glyph from the files; nothing was written.\n";
    return kNothingToDo;
  }
  files::ApplyEdit(opened.editor, opened.document, files::RestyleEdit(files::RestyledSets(import)));
  if (const int status = WriteOutput(args.edited, opened.document.Content().Bytes(), io); status != 0) {
    return status;
  }
  // The plan is printed only once EDITED has been written.
  PrintPlan(plan, import, family, args.json, io);
  return 0;
}

} // namespace

Runner AddImportFamilyCommand(CLI::App& app) {
  auto args = std::make_shared<ImportFamilyArgs>();
  CLI::App* cmd = app.add_subcommand(
      "import-family",
      "Restyle every font of IMAGE from a family of font files (BDF or PCF strikes of several sizes, OTB, "
      "TTF, OTF): each font takes a bitmap strike as tall as it, else the tallest shorter one centred in the "
      "cell, else an outline font rendered at its height; a font named Bold takes the files whose weight "
      "says bold, when any is given. Every set is imported as import-glyphs imports it. Writes EDITED and "
      "prints the plan with each set's glyphs imported, codes missing and pixels cropped. Exit status: 0 "
      "done, 1 no font table or no font received a glyph, 2 a file could not be read or written, a font "
      "file is damaged, or the command line is wrong; nothing is written on 1 or 2.");
  cmd->add_option("IMAGE", args->image, "the firmware image")->required();
  // allow_extra_args(false) makes each --from take one file, so several files need the option
  // repeated.
  cmd->add_option("--from", args->from, "a font file of the family; repeat for each")
      ->required()
      ->allow_extra_args(false)
      ->type_name("FILE");
  cmd->add_option("-o,--output", args->edited,
                  "the edited image to write (IMAGE itself only when named here)")
      ->required()
      ->type_name("EDITED");
  cmd->add_option("--font", args->fontFiles, "give the font in row ROW (from 1) this file instead")
      ->allow_extra_args(false)
      ->type_name("ROW=FILE");
  // Any whole number passes here; Choices checks the row against the image's font count.
  cmd->add_option("--skip-font", args->skipFonts, "leave the font in row ROW as it is")
      ->check(AnyWholeNumber())
      ->allow_extra_args(false)
      ->type_name("ROW");
  cmd->add_flag("--json", args->json, "print the plan and the counts as JSON");
  return [args](Io io) { return Run(*args, io); };
}

} // namespace karvel::cli
