// karvel-cli port: carries glyphs of B's font into A's and writes the result.
#include "app/cli/CommandFiles.h"
#include "app/cli/Commands.h"
#include "app/cli/FontCodes.h"
#include "app/cli/FontImage.h"
#include "app/cli/NumberOptions.h"

#include "core/MessageEnglish.h"
#include "core/NumberText.h"
#include "files/Edits.h"
#include "fonts/GlyphPort.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <ostream>

namespace karvel::cli {
namespace {

// Exit statuses as the help text promises: 1 when no glyph is copied or the font or set is missing
// from either image, and 2 for file errors; success is whatever WriteOutput returns.
constexpr int kNothingCopied = 1;
constexpr int kFileError = 2;

// CLI11 fills this while parsing and Run reads it afterwards; it is held by a shared_ptr so that
// the runner lambda can outlive AddPortCommand.
struct PortArgs {
  std::string a;
  std::string b;
  int font = 0;
  // Empty unless --set is given; --set and --codes exclude each other, so at most one of them
  // shapes ChosenCodes.
  std::optional<int> set;
  std::string codes;
  std::string output;
};

// The codes to carry: those listed, all differing ones of the set, or all differing ones.
std::optional<std::vector<std::int32_t>> ChosenCodes(const PortArgs& args, const fonts::FontSide& a,
                                                     const fonts::FontSide& b, Io io) {
  // A listed set of codes takes priority over any comparison. When ParseCodeList gives nothing,
  // Run stops with status 1, and no message is written here.
  if (!args.codes.empty()) {
    return ParseCodeList(args.codes);
  }
  // The comparison is computed only when no list is given.
  const fonts::FontComparison comparison = fonts::CompareFonts(a, b);
  if (!args.set) {
    return comparison.Codes(fonts::GlyphChange::Differs);
  }
  // SetDifferences gives nothing when the set row is missing from either side, and that is the
  // case the message below reports.
  std::optional<std::vector<std::int32_t>> codes = fonts::SetDifferences(a, b, comparison, *args.set);
  if (!codes) {
    io.err << "Set " << *args.set << " of font " << args.font << " is not in both images.\n";
  }
  return codes;
}

int Run(const PortArgs& args, Io io) {
  fonts::ComparedImage a;
  fonts::ComparedImage b;
  if (!OpenFontImage(args.a, io, a) || !OpenFontImage(args.b, io, b)) {
    return kFileError;
  }
  // Both sides read the same font row; empty Sets on either side means that row is not in that
  // image.
  const fonts::FontSide sideA = fonts::ReadFontSide(a.Image(), a.Analysis.Area, args.font);
  const fonts::FontSide sideB = fonts::ReadFontSide(b.Image(), b.Analysis.Area, args.font);
  if (sideA.Sets.empty() || sideB.Sets.empty()) {
    io.err << "Font " << args.font << " is not in both images.\n";
    return kNothingCopied;
  }
  const std::optional<std::vector<std::int32_t>> codes = ChosenCodes(args, sideA, sideB, io);
  if (!codes) {
    return kNothingCopied;
  }
  // PlanPort splits the codes into writes and skipped glyphs with reasons. For example, 5 codes
  // with 4 writable print "Copied 4 glyphs." and then one Skipped line.
  const fonts::PortPlan plan = fonts::PlanPort(sideA, sideB, *codes);
  io.out << "Copied " << plan.Writes.size() << (plan.Writes.size() == 1 ? " glyph" : " glyphs") << ".\n";
  for (const fonts::SkippedGlyph& skipped : plan.Skipped) {
    io.out << "Skipped " << core::CodeHex(static_cast<std::uint32_t>(skipped.Code)) << ": "
           << core::EnglishText(skipped.Reason) << "\n";
  }
  // The skipped lines are printed before this check, so the user still sees why nothing was
  // copied.
  if (plan.Writes.empty()) {
    return kNothingCopied;
  }
  // A fresh editor state is used because the edit is applied once to A's document, and only the
  // resulting image bytes are written.
  core::EditorState editor;
  files::ApplyEdit(editor, a.Document, files::PortEdit(plan));
  return WriteOutput(args.output, a.Image().Bytes(), io);
}

} // namespace

// Registers the subcommand and returns the runner that RunCli calls once "port" is the parsed
// command.
Runner AddPortCommand(CLI::App& app) {
  auto args = std::make_shared<PortArgs>();
  CLI::App* cmd = app.add_subcommand(
      "port",
      "Write OUT: image A with the glyphs of font ROW that differ from B's (or only those of one set, or "
      "only the codes listed) taken from B, found through both font tables wherever they lie. Prints "
      "how many were copied and lists those skipped and why. Exit status: 0 copied, 1 nothing to copy "
      "or the font or set is not in both images, 2 an image could not be read or written or holds no "
      "font table, or the command line is wrong. `vkp A OUT` then makes the patch.");
  cmd->add_option("A", args->a, "the image to carry the glyphs into")->required();
  cmd->add_option("B", args->b, "the image the glyphs come from")->required();
  cmd->add_option("--font", args->font, "the font row, as `info --json` numbers them")
      ->required()
      ->check(WholeNumber(1, 15))
      ->type_name("ROW");
  CLI::Option* set = cmd->add_option("--set", args->set,
                                     "only the differing glyphs of this set row of A's font (B's set of the "
                                     "same block)")
                         ->check(WholeNumberFrom(1))
                         ->type_name("ROW");
  // excludes makes CLI11 reject a command line that gives both --codes and --set.
  AddCodesOption(*cmd, args->codes)->excludes(set);
  cmd->add_option("-o,--output", args->output, "the image file to write")->required()->type_name("OUT");
  return [args](Io io) { return Run(*args, io); };
}

} // namespace karvel::cli
