// karvel-cli diff-fonts: the glyphs in which the fonts of two images differ.
#include "app/cli/Commands.h"
#include "app/cli/FontCodes.h"
#include "app/cli/FontImage.h"
#include "app/cli/NumberOptions.h"

#include "core/MessageEnglish.h"
#include "core/NumberText.h"
#include "fonts/FontCompare.h"

#include <CLI/CLI.hpp>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <ostream>

namespace karvel::cli {
namespace {

// Exit status when at least one compared font row differs; kFileError covers unreadable images,
// missing font tables and a font row absent from either image.
constexpr int kDiffer = 1;
constexpr int kFileError = 2;

struct DiffArgs {
  std::string a;
  std::string b;
  // Empty when --font is absent; passed to CommonFontRows as it is.
  std::optional<int> font;
  bool json = false;
};

int Run(const DiffArgs& args, Io io) {
  fonts::ComparedImage a;
  fonts::ComparedImage b;
  // Short-circuit: when A fails, B is not opened; OpenFontImage has already written the reason.
  if (!OpenFontImage(args.a, io, a) || !OpenFontImage(args.b, io, b)) {
    return kFileError;
  }
  const std::vector<int> rows = fonts::CommonFontRows(a.Analysis.Area, b.Analysis.Area, args.font);
  if (rows.empty()) {
    // Without --font the message names font 1.
    io.err << "Font " << args.font.value_or(1) << " is not in both images.\n";
    return kFileError;
  }
  nlohmann::json fontsJson = nlohmann::json::array();
  // Stays true only while every compared row is Same, so one differing row makes the exit status
  // 1.
  bool same = true;
  for (const int row : rows) {
    const fonts::FontComparison c = fonts::CompareFonts(fonts::ReadFontSide(a.Image(), a.Analysis.Area, row),
                                                        fonts::ReadFontSide(b.Image(), b.Analysis.Area, row));
    same = same && c.Same();
    // Font names come from A's listing only.
    const std::string& name = a.Listing.FontName(row);
    if (args.json) {
      fontsJson.push_back({{"row", row},
                           {"name", name},
                           {"differ", c.Codes(fonts::GlyphChange::Differs)},
                           {"only_in_a", c.Codes(fonts::GlyphChange::OnlyInA)},
                           {"only_in_b", c.Codes(fonts::GlyphChange::OnlyInB)}});
      // In JSON mode the text lines are skipped; the array is printed once after the loop.
      continue;
    }
    for (const fonts::GlyphDifference& d : c.Differences) {
      // One line per differing glyph: the row, A's font name, the code in hexadecimal and the
      // change in English.
      io.out << "font " << row << " (" << name << ") " << core::CodeHex(static_cast<std::uint32_t>(d.Code))
             << " " << core::EnglishText(fonts::ChangeName(d.Change)) << "\n";
    }
  }
  if (args.json) {
    // Indent of 2, non-ASCII characters kept as they are, and invalid UTF-8, for instance in a
    // font name, replaced instead of making dump throw.
    io.out << nlohmann::json{{"fonts", fontsJson}}.dump(2, ' ', false,
                                                        nlohmann::json::error_handler_t::replace)
           << "\n";
  }
  return same ? 0 : kDiffer;
}

} // namespace

Runner AddDiffFontsCommand(CLI::App& app) {
  auto args = std::make_shared<DiffArgs>();
  CLI::App* cmd = app.add_subcommand(
      "diff-fonts",
      "List the glyphs in which the fonts of A and B differ, font row with font row: codes both hold "
      "whose width byte or pixel rows differ, and codes only one holds. Exit status: 0 the fonts "
      "are the same, 1 something differs, 2 an image could not be read or holds no font table, "
      "the font is not in both, or the command line is wrong.");
  cmd->add_option("A", args->a, "this firmware image")->required();
  cmd->add_option("B", args->b, "the image to compare with")->required();
  // Limited to 1..15 before Run; whether the row exists in both images shows only as an empty rows
  // list in Run.
  cmd->add_option("--font", args->font, "compare only this font row, as `info --json` numbers them")
      ->check(WholeNumber(1, 15))
      ->type_name("ROW");
  cmd->add_flag("--json", args->json,
                "print {\"fonts\": [{\"row\", \"name\", \"differ\", \"only_in_a\", \"only_in_b\"}]}");
  return [args](Io io) { return Run(*args, io); };
}

} // namespace karvel::cli
