// Fuzzing of the firmware database and plug-in reader. The first byte picks the reader, the
// image size and the F16 option; the rest is the file. The identified firmware is fixed, so a
// record naming it is matched and its buttons read; then the editor goes to the first font
// and shows it, as after an image is opened.
//
//   U8  bits 0-1 reader (0 database, 1 plug-in record, 2 Plugins > Load, 3 database then
//       plug-in), bit 2 a 16 MiB image instead of 512 KiB, bit 3 F16, bit 4 the 32 MiB layout
//   the rest: the file's bytes
#include "fuzz/FuzzInput.h"
#include "fuzz/ScratchFile.h"

#include "core/GlyphCodec.h"
#include "core/Navigation.h"
#include "firmware/FirmwareRecord.h"
#include "views/PageRangeText.h"
#include "views/RowAddressTexts.h"

#include <memory>

namespace karvel::fuzzing {
namespace {

constexpr std::int32_t kSignatureOffset = 0x7FF80;

core::Image& CachedImage(bool large) {
  static core::Image small(0x80000);
  static core::Image big(0x1000000);
  return large ? big : small;
}

void Show(core::EditorState& editor, const core::Image& image) {
  core::ResetMap(editor);
  core::ReadWorkingGlyph(editor, image);
  (void)views::PageRangeText(editor);
  (void)views::RowAddressTexts(editor);
}

} // namespace

void Run(FuzzInput& in) {
  const std::uint8_t mode = in.U8();
  static const std::string path = Scratch().File("siemens.ini");
  WriteScratch(path, in.Rest());

  core::EditorState editor;
  const core::Image& image = CachedImage((mode & 4) != 0);
  editor.ImageSize = image.Size();

  firmware::Analysis analysis;
  firmware::Identification& id = analysis.Id;
  id.Layout = firmware::SignatureLayout::Standard;
  id.SignatureOffset = kSignatureOffset;
  id.PhoneModel = (mode & 16) != 0 ? "EL71?" : "C65";
  id.FirmwareVersion = 0x50;
  id.PlatformText = "SG65";
  id.PlatformFamily = "x65";
  analysis.Db.LangCode = "rus";
  firmware::AnalysisContext context;
  context.AppDir = "/nonexistent/karvel-fuzz";
  context.Flash16Fix = (mode & 8) != 0;

  const int reader = mode & 3;
  if (reader == 0 || reader == 3) {
    const auto result =
        firmware::LoadFirmwareRecord(path, firmware::RecordMode::Database, editor, analysis, context);
    if (result.ok) {
      firmware::FinishDatabaseLookup(editor, analysis);
      firmware::UpdateScriptButtons(analysis);
      Show(editor, image);
    } else if (result.error.empty()) {
      __builtin_trap(); // a failed read must say why
    }
  }
  if (reader == 1) {
    (void)firmware::LoadFirmwareRecord(path, firmware::RecordMode::Plugin, editor, analysis, context);
  }
  if (reader >= 2) {
    const auto result = firmware::LoadPlugin(path, editor, analysis, context);
    if (!result.ok && result.error.empty()) {
      __builtin_trap();
    }
  }
  Show(editor, image);
  for (int k = 1; k <= core::kFontButtonCount; ++k) {
    const core::FontButton& button = editor.FontButtons[static_cast<std::size_t>(k)];
    editor.PageStart = button.FontOffset;
    core::SetCharFormat(editor, button.FormatWidth, button.FormatHeight);
    Show(editor, image);
  }
}

} // namespace karvel::fuzzing
