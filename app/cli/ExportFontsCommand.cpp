/*
 * Exports one character set, named by its hexadecimal base, from every character font or every
 * numbers font of an image into raw font files. ParseBase checks the base text twice: as the CLI11
 * validator of --base and again in Run. Run opens and analyses the image, stops with status 1 when
 * there is no font table or no font of the chosen kind holds the set, and otherwise has
 * ExportFonts write one file per font into a folder under --out named from the kind, base and set
 * name.
 */
#include "app/cli/Commands.h"
#include "app/cli/OpenImage.h"

#include "core/MessageEnglish.h"
#include "core/NumberText.h"
#include "firmware/ImageFile.h"
#include "fonts/CharSetNames.h"
#include "fonts/FontExport.h"
#include "fonts/FontsMessages.h"
#include "fonts/ImageLoad.h"
#include "fonts/RangeReader.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>

namespace karvel::cli {
namespace {

constexpr int kNothingToExport = 1;
constexpr int kFileError = 2;

struct ExportFontsArgs {
  std::string image;
  std::string base;
  bool numbers = false;
  // Shown as the default in the help through capture_default_str.
  std::string out = "fonts";
};

// A block base in hexadecimal, with or without "0x": 0..FF80 in steps of 80.
std::optional<std::int32_t> ParseBase(std::string text) {
  // The prefix is dropped only when something follows it, so "0x" alone keeps its 'x' and fails
  // the digit check; "0x400" becomes "400".
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.erase(0, 2);
  }
  // At most four hexadecimal digits, so stol cannot overflow and the value stays within 0..FFFF;
  // the empty check keeps stol from throwing.
  if (text.empty() || text.size() > 4 ||
      text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
    return std::nullopt;
  }
  const auto value = static_cast<std::int32_t>(std::stol(text, nullptr, 16));
  // Bases between block starts are refused.
  if (value % fonts::kBlockSize != 0) {
    return std::nullopt;
  }
  return value;
}

int Run(const ExportFontsArgs& args, Io io) {
  // Dereferenced unchecked because the --base validator has already run ParseBase on the same
  // text.
  const std::int32_t base = *ParseBase(args.base);
  core::EditorState editor;
  core::Document document;
  firmware::Analysis analysis;
  fonts::FontListing tables;
  const firmware::AnalysisContext context = CommandContext({}, analysis);
  // tables receives the font listing, which the FontContext below needs.
  const fonts::LoadOutcome loaded = OpenImage(args.image, context, editor, document, analysis, &tables);
  if (!loaded.ok) {
    io.err << loaded.error << "\n";
    return kFileError;
  }
  if (!analysis.Area.FontsFound) {
    io.err << core::EnglishText(core::Message(fonts::messages::NoFontTable, {args.image}))
           << "; there is nothing to export.\n";
    return kNothingToExport;
  }
  const fonts::FontContext ctx{
      editor,  document.Content(),     analysis.Area, tables, analysis.Id.PlatformFamily,
      context, analysis.Id.PhoneModel, &analysis.Db};
  const char kind = args.numbers ? 'N' : 'C';
  // ExportItems is used only to learn, before anything is written, whether any font of the chosen
  // kind holds the set.
  if (fonts::ExportItems(ctx, kind, base).empty()) {
    io.err << "No " << (args.numbers ? "numbers" : "character") << " font of \"" << args.image
           << "\" holds the set with base " << core::Hex4(static_cast<std::uint16_t>(base)) << ".\n";
    return kNothingToExport;
  }
  fonts::ExportRequest request;
  request.Kind = kind;
  request.Base = base;
  request.SetName = fonts::CharSetName(base);
  request.Folder = fonts::ExportFolderPath(args.out, fonts::ExportFolderName(kind, base, request.SetName));
  const fonts::ExportResult result = fonts::ExportFonts(ctx, request);
  // The paths written are listed even when the export then fails; result.ok alone decides the exit
  // status.
  for (const std::string& path : result.Written) {
    io.out << path << "\n";
  }
  if (!result.Message.empty()) {
    io.err << result.Message << "\n";
  }
  return result.ok ? 0 : kFileError;
}

} // namespace

Runner AddExportFontsCommand(CLI::App& app) {
  auto args = std::make_shared<ExportFontsArgs>();
  CLI::App* cmd = app.add_subcommand(
      "export-fonts",
      "Export the character set with base HEX from every character font (or every numbers font) of IMAGE as "
      "raw font files, one per font, into a folder named after the set below DIR, and list the files "
      "written. Exit status: 0 exported, 1 no font table or no font holding the set, 2 a file could not be "
      "read or written, or the command line is wrong.");
  cmd->add_option("IMAGE", args->image, "the firmware image")->required();
  cmd->add_option("--base", args->base, "first code point of the set, hexadecimal (e.g. 400 for Cyrillic)")
      ->required()
      ->check(CLI::Validator(
          [](const std::string& text) {
            return ParseBase(text) ? std::string() : "a hexadecimal base from 0 to FF80 in steps of 80";
          },
          ""))
      ->type_name("HEX");
  cmd->add_flag("--numbers", args->numbers, "export from the numbers fonts instead of the character fonts");
  cmd->add_option("--out", args->out, "the fonts folder to write below")
      ->type_name("DIR")
      ->capture_default_str();
  return [args](Io io) { return Run(*args, io); };
}

} // namespace karvel::cli
