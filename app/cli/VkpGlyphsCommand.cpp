// karvel-cli vkp-glyphs: what a vkp patch would change in an image's fonts.
#include "app/cli/CommandFiles.h"
#include "app/cli/Commands.h"
#include "app/cli/OpenImage.h"
#include "app/cli/PatchFile.h"

#include "core/MessageEnglish.h"
#include "core/NumberText.h"
#include "files/PatchGlyphs.h"
#include "files/VkpPatchPlan.h"

#include <CLI/CLI.hpp>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <ostream>

namespace karvel::cli {
namespace {

// Only status 2 is used here: a readable image and a patch without errors always end with 0.
constexpr int kFileError = 2;

struct GlyphsArgs {
  std::string image;
  std::string patch;
  bool json = false;
};

int Run(const GlyphsArgs& args, Io io) {
  fonts::ComparedImage image;
  const firmware::AnalysisContext context = CommandContext({}, image.Analysis);
  const fonts::LoadOutcome loaded = fonts::LoadComparedImage(args.image, context, image);
  if (!loaded.ok) {
    io.err << loaded.error << "\n";
    return kFileError;
  }
  const std::optional<files::VkpPatch> patch = ReadPatchFile(args.patch, io);
  if (!patch) {
    return kFileError;
  }
  // Plans the patch in the Apply direction against the image's bytes; any error in the patch ends
  // the command with 2 before anything is listed.
  const files::PatchPlan plan = files::PlanPatch(image.Image().Bytes(), *patch, files::PatchDirection::Apply);
  if (!plan.Errors.empty()) {
    PrintLineMessages(plan.Errors, io.err);
    return kFileError;
  }
  // What the patch would change is listed whatever the image holds: a record whose old bytes
  // differ is told, and counted as written.
  std::vector<files::VkpMessage> warnings = plan.Warnings;
  warnings.insert(warnings.end(), plan.Conflicts.begin(), plan.Conflicts.end());
  std::ranges::stable_sort(warnings, {}, &files::VkpMessage::Line);
  // PatchImage gives the differences grouped by font, plus the changed ranges that lie outside
  // every glyph.
  const files::PatchedImage patched = files::PatchImage(image.Image(), image.Analysis.Area, plan, context);

  if (!args.json) {
    // In text mode, warnings go to standard error before any line is written to standard output.
    PrintLineMessages(warnings, io.err);
    for (const fonts::FontComparison& font : patched.Glyphs.Fonts) {
      for (const fonts::GlyphDifference& d : font.Differences) {
        // The set shown is A's set row, or B's when the glyph has no set in A, that is when SetA
        // is 0.
        io.out << "font " << font.RowA << " (" << image.Listing.FontName(font.RowA) << ") set "
               << (d.SetA != 0 ? d.SetA : d.SetB) << " " << core::CodeHex(static_cast<std::uint32_t>(d.Code))
               << " " << core::EnglishText(fonts::ChangeName(d.Change)) << "\n";
      }
    }
    for (const core::ByteRange& range : patched.Glyphs.Other) {
      io.out << "other " << core::Hex8(static_cast<std::uint32_t>(range.Offset)) << " length " << range.Length
             << "\n";
    }
    return 0;
  }
  // JSON glyph entries carry only font, set and code, and leave out the change kind that the text
  // lines print.
  nlohmann::json glyphs = nlohmann::json::array();
  for (const fonts::FontComparison& font : patched.Glyphs.Fonts) {
    for (const fonts::GlyphDifference& d : font.Differences) {
      glyphs.push_back({{"font", font.RowA}, {"set", d.SetA != 0 ? d.SetA : d.SetB}, {"code", d.Code}});
    }
  }
  nlohmann::json other = nlohmann::json::array();
  for (const core::ByteRange& range : patched.Glyphs.Other) {
    other.push_back({{"offset", range.Offset}, {"length", range.Length}});
  }
  nlohmann::json warningsJson = nlohmann::json::array();
  for (const files::VkpMessage& warning : warnings) {
    warningsJson.push_back({{"line", warning.Line}, {"message", core::EnglishText(warning.Text)}});
  }
  // Uses an indent of 2 and does not escape to ASCII; the replace handler puts a replacement
  // character in place of invalid UTF-8 in a message instead of throwing.
  io.out << nlohmann::json{{"glyphs", glyphs}, {"other", other}, {"warnings", warningsJson}}.dump(
                2, ' ', false, nlohmann::json::error_handler_t::replace)
         << "\n";
  return 0;
}

} // namespace

Runner AddVkpGlyphsCommand(CLI::App& app) {
  auto args = std::make_shared<GlyphsArgs>();
  CLI::App* cmd = app.add_subcommand(
      "vkp-glyphs",
      "List what the vkp patch PATCH would change in the fonts of IMAGE, as diff-fonts lists IMAGE against "
      "IMAGE with the patch applied, then the changed bytes outside every glyph as ranges; the patch's "
      "warnings go to standard error. Exit status: 0 listed, 2 an error in the patch, a file that cannot "
      "be read, or the command line is wrong.");
  cmd->add_option("IMAGE", args->image, "the firmware image")->required();
  cmd->add_option("PATCH", args->patch, "the vkp patch")->required();
  cmd->add_flag("--json", args->json,
                "print {\"glyphs\": [{\"font\", \"set\", \"code\"}], \"other\": [{\"offset\", \"length\"}], "
                "\"warnings\": [{\"line\", \"message\"}]}");
  return [args](Io io) { return Run(*args, io); };
}

} // namespace karvel::cli
