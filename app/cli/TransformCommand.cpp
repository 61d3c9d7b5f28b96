// karvel-cli transform: flips, shifts, emboldens or fits the width of glyphs of a set.
#include "app/cli/Commands.h"
#include "app/cli/FontCodes.h"
#include "app/cli/GlyphSetArgs.h"

#include "core/NumberText.h"
#include "core/TransformOp.h"
#include "files/TransformEdits.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <ostream>

namespace karvel::cli {
namespace {

// codes stays empty unless --codes is given, and an empty value means every glyph of the set.
struct TransformArgs {
  FontSetArgs target;
  std::string codes;
  std::string op;
  std::string output;
};

// Names each transform kind with a parameter of 1 and joins the names with commas, then appends a
// single "[=N]" after the last one; the result serves both the help text and the validator's
// error.
std::string OpNames() {
  std::string names;
  for (const core::TransformKind kind : core::TransformKinds()) {
    names += (names.empty() ? "" : ", ") + core::TransformOpName({kind, 1});
  }
  return names + "[=N]";
}

int Run(const TransformArgs& args, Io io) {
  OpenedFont opened;
  // OpenFontSets returns a status only on failure; on success, opened holds the editor, the
  // document and the chosen set.
  if (const std::optional<int> status = OpenFontSets(args.target, opened, io)) {
    return *status;
  }
  const fonts::GlyphSet& set = *opened.set;
  std::vector<std::int32_t> codes;
  // With no --codes given, every glyph of the set is taken, in the set's own order.
  if (args.codes.empty()) {
    for (const fonts::GlyphRef& glyph : set.Glyphs) {
      codes.push_back(glyph.Code);
    }
  } else {
    // An unparsable list becomes empty here, so it ends below with kNothingToDo.
    codes = ParseCodeList(args.codes).value_or(std::vector<std::int32_t>{});
  }
  std::vector<std::int32_t> present;
  std::string missing;
  // Codes not in the set are collected for a note printed after success rather than treated as
  // errors. For example, with codes 0x41 and 0x42 and only 0x41 present, one glyph is transformed
  // and the other is listed.
  for (const std::int32_t code : codes) {
    if (set.Find(code)) {
      present.push_back(code);
    } else {
      missing += (missing.empty() ? "" : ", ") + core::CodeHex(static_cast<std::uint32_t>(code));
    }
  }
  if (present.empty()) {
    io.err << "Set " << args.target.set << " of font " << args.target.font << " holds none of the codes "
           << args.codes << ".\n";
    return kNothingToDo;
  }
  // The dereference relies on the --op validator, which has already accepted this text.
  const core::TransformOp op = *core::ParseTransformOp(args.op);
  int changed = 0;
  // TransformSetEdit counts the glyphs whose bytes changed into changed.
  files::ApplyEdit(opened.editor, opened.document, files::TransformSetEdit(set, present, op, &changed));
  // Written also when no byte changed: OUT is then a copy of IMAGE, as the user asked.
  if (const int status = WriteOutput(args.output, opened.document.Content().Bytes(), io); status != 0) {
    return status;
  }
  // The counts are printed only after the write has succeeded.
  io.out << "Changed " << changed << (changed == 1 ? " glyph" : " glyphs") << " of " << present.size()
         << ".\n";
  if (!missing.empty()) {
    io.out << "Not in the set: " << missing << ".\n";
  }
  return 0;
}

} // namespace

Runner AddTransformCommand(CLI::App& app) {
  auto args = std::make_shared<TransformArgs>();
  CLI::App* cmd = app.add_subcommand(
      "transform",
      "Apply a transform to the glyphs of a set of a font of IMAGE (all of them, or the codes listed), "
      "write the image with them to OUT and print how many glyphs changed. flip-h, flip-v, rotate-180 and "
      "invert work on a glyph's columns up to its width byte (the whole cell when that is 0 or above the "
      "cell's width); the shifts move the whole cell by one pixel and drop what leaves it; embolden adds "
      "ink right of every ink pixel and widens a narrow glyph by one; fit-width=N sets the width byte to "
      "the ink's width plus N (default 1). Exit status: 0 done (also when no byte changed), 1 no font "
      "table, no such font or set, or none of the codes in the set, 2 a file could not be read or "
      "written, or the command line is wrong.");
  AddFontSetOptions(*cmd, args->target, true);
  AddCodesOption(*cmd, args->codes);
  cmd->add_option("--op", args->op, "the transform: " + OpNames())
      ->required()
      ->check(CLI::Validator(
          [](const std::string& text) {
            return core::ParseTransformOp(text) ? std::string() : "one of " + OpNames();
          },
          ""))
      ->type_name("OP");
  cmd->add_option("-o,--output", args->output, "the image to write (IMAGE itself only when named here)")
      ->required()
      ->type_name("OUT");
  return [args](Io io) { return Run(*args, io); };
}

} // namespace karvel::cli
