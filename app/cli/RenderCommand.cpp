// karvel-cli render: text drawn in a font of the image as the phone draws it, as a PNG.
#include "app/cli/CommandFiles.h"
#include "app/cli/Commands.h"
#include "app/cli/FontImage.h"
#include "app/cli/NumberOptions.h"

#include "core/NumberText.h"
#include "files/FileKinds.h"
#include "files/PngCodec.h"
#include "firmware/TextDecoding.h"
#include "fonts/SetGlyphs.h"
#include "fonts/TextRender.h"

#include <CLI/CLI.hpp>

#include <nlohmann/json.hpp>

#include <memory>
#include <ostream>
#include <string_view>

namespace karvel::cli {
namespace {

// Exit statuses: 1 when the font row has no character sets, and 2 for a file, size or
// empty-picture failure; an out-of-range row uses the shared kUsageError instead.
constexpr int kNoSuchFont = 1;
constexpr int kFileError = 2;

// json asks for the size and the missing code points; with no output file given, the PNG is then
// withheld from standard output.
struct RenderArgs {
  std::string image;
  int font = 0;
  std::string text;
  int scale = 1;
  std::string output;
  bool json = false;
};

int Run(const RenderArgs& args, Io io) {
  fonts::ComparedImage image;
  if (!OpenFontImage(args.image, io, image)) {
    return kFileError;
  }
  const core::Image& bytes = image.Image();
  const firmware::FontArea& area = image.Analysis.Area;
  // The range is checked only when a font table was found; otherwise ReadFontSets decides, and an
  // empty result gives status 1. With 6 fonts, --font 7 fails here as a usage error.
  if (area.FontsFound && (args.font < 1 || args.font > area.FontCount)) {
    io.err << NotAFontRow(args.font, area.FontCount) << "\n";
    return kUsageError;
  }
  const std::vector<fonts::GlyphSet> sets = fonts::ReadFontSets(bytes, image.Analysis.Area, args.font);
  if (sets.empty()) {
    io.err << "\"" << args.image << "\" has no font " << args.font << " with character sets.\n";
    return kNoSuchFont;
  }
  // The text becomes code points before drawing; the --text validator has already rejected invalid
  // UTF-8, so decoding sees only valid input.
  const fonts::RenderedText rendered =
      fonts::RenderText(bytes, sets, firmware::DecodeUtf8(args.text), args.scale);
  // An oversized picture is reported but not fatal yet: the JSON summary can still be printed, and
  // the status becomes 2 at the end.
  if (rendered.TooLarge) {
    io.err << "The picture would be " << rendered.Width << " x " << rendered.Height
           << " pixels; a PNG written here holds at most " << fonts::kMaxRenderPixels << " pixels.\n";
  }
  // The PNG is written unless it is too large. With --json and no --output it is withheld, so
  // standard output holds only the JSON; with --json and -o FILE, both the file and the JSON are
  // produced.
  const bool writePng = !rendered.TooLarge && (!args.output.empty() || !args.json);
  if (writePng) {
    const std::vector<std::uint8_t> png = files::EncodePng(rendered.Picture);
    if (png.empty()) {
      io.err << "The text renders to an empty picture; there is nothing to write.\n";
      return kFileError;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    // An empty output path sends the PNG to standard output, as the option's help says.
    if (const int status = WriteOutputOrPrint(args.output, bytes, io); status != 0) {
      return status;
    }
  }
  if (args.json) {
    const nlohmann::json info{
        {"width", rendered.Width}, {"height", rendered.Height}, {"missing", rendered.Missing}};
    io.out << info.dump(2) << "\n";
  }
  // Too large is the only case that reaches this point without having written a PNG, so it alone
  // gives 2.
  return rendered.TooLarge ? kFileError : 0;
}

} // namespace

Runner AddRenderCommand(CLI::App& app) {
  auto args = std::make_shared<RenderArgs>();
  CLI::App* cmd = app.add_subcommand(
      "render",
      "Draw TEXT in a font of IMAGE as the phone shows it and write it as a PNG (black ink on white, "
      "one line per font height; a character the font lacks is drawn as a frame). Exit status: 0 "
      "drawn, 1 the font holds no character sets, 2 the image could not be read or holds no font table, "
      "the picture would exceed the PNG size limit, the PNG could not be written, or the command line is "
      "wrong (TEXT not UTF-8, a font row the image does not have).");
  cmd->add_option("IMAGE", args->image, "the firmware image")->required();
  // Any whole number passes parsing; Run checks the range against the image's own font count.
  cmd->add_option("--font", args->font, "the font's row, as `info --json` numbers them")
      ->required()
      ->check(AnyWholeNumber())
      ->type_name("ROW");
  cmd->add_option("--text", args->text, "the text, UTF-8; a newline starts a line")
      ->required()
      ->check(CLI::Validator(
          [](const std::string& text) -> std::string {
            // InvalidUtf8Offset gives text.size() when every byte is valid, and otherwise the
            // offset of the first bad byte, which is reported with its hex value, for example
            // offset 3 (0xFF).
            const std::size_t at = firmware::InvalidUtf8Offset(text);
            if (at == text.size()) {
              return {};
            }
            const auto byte = static_cast<unsigned>(static_cast<unsigned char>(text[at]));
            return "not valid UTF-8: the byte at offset " + std::to_string(at) + " (0x" + core::Hex2(byte) +
                   ") starts no character";
          },
          ""));
  cmd->add_option("--scale", args->scale, "draw each pixel as an N x N block")
      ->capture_default_str()
      ->check(WholeNumber(1, 64))
      ->type_name("N");
  cmd->add_option("-o,--output", args->output, "write the PNG to FILE (default: standard output)")
      ->type_name("FILE." + std::string(files::FileKindOf(files::FileKind::PngSheet).Extension));
  cmd->add_flag(
      "--json", args->json,
      "print {\"width\", \"height\", \"missing\"}: the PNG's size and the code points the font lacks "
      "(no PNG goes to standard output then)");
  return [args](Io io) { return Run(*args, io); };
}

} // namespace karvel::cli
