#include "app/cli/CommandFiles.h"
#include "app/cli/Commands.h"
#include "app/cli/NumberOptions.h"
#include "app/cli/OpenImage.h"

#include "core/SettingsFile.h"
#include "files/VkpExport.h"
#include "firmware/CompanionFiles.h"
#include "firmware/ProgramInfo.h"
#include "firmware/UiLanguage.h"
#include "fonts/ImageLoad.h"

#include <CLI/CLI.hpp>

#include <array>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <locale>
#include <memory>
#include <ostream>
#include <sstream>
#include <string_view>

namespace karvel::cli {
namespace {

constexpr int kNoChanges = 1;
constexpr int kFileError = 2;

struct VkpArgs {
  std::string original;
  std::string edited;
  bool noSmart = false;
  bool noSafe = false;
  int align = 16;
  std::string appDir; // empty: the start-up lookup
  std::string output;
};

// The moment of the export in the user's locale: the short date and the long time.
std::string LocalTime(const char* format) {
  std::locale user = std::locale::classic();
  try {
    user = std::locale("");
  } catch (const std::runtime_error&) {
    // An unknown locale in the environment: the classic one stands in.
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::ostringstream text;
  text.imbue(user);
  text << std::put_time(&local, format);
  return text.str();
}

// Opens the original into editor and document as the editor does, identification and database lookup
// included, and gives the header of its vkp export. Empty when the original cannot be read.
std::optional<files::VkpHeader> OpenOriginal(const VkpArgs& args, Io io, core::EditorState& editor,
                                             core::Document& document) {
  firmware::Analysis analysis;
  const fonts::LoadOutcome outcome =
      OpenImage(args.original, CommandContext(args.appDir, analysis), editor, document, analysis);
  if (!outcome.ok) {
    io.err << outcome.error << "\n";
    return std::nullopt;
  }
  if (!outcome.lookupError.empty()) {
    io.err << "vkp: " << outcome.lookupError << "\n";
  }
  const std::string version = firmware::ProgramVersion();
  files::VkpHeader header;
  header.AppTitle = firmware::AppTitleOf(version);
  header.BuildNumber = firmware::BuildNumberOf(version);
  header.Date = LocalTime("%x");
  header.Time = LocalTime("%X");
  if (analysis.Db.DbMatched || analysis.Area.FontsFound) {
    header.FirmwareSummary = analysis.Id.FirmwareSummary;
  }
  return header;
}

int Run(const VkpArgs& args, Io io) {
  core::EditorState original;
  core::Document document;
  const std::optional<files::VkpHeader> header = OpenOriginal(args, io, original, document);
  if (!header) {
    return kFileError;
  }
  const std::optional<core::ByteBuffer> edited = ReadInput(args.edited, io);
  if (!edited) {
    return kFileError;
  }
  const files::VkpOptions options{!args.noSmart, !args.noSafe, args.align};
  // The original as it was just read and analysed is compared, not a second read of it.
  const files::VkpResult result =
      files::BuildVkpExport(document.Content().Bytes(), *edited, *header, options);
  switch (result.Status) {
  case files::VkpStatus::Unreadable:
    io.err << result.Message << "\n";
    return kFileError;
  case files::VkpStatus::NoChanges:
    io.err << result.Message << "\n";
    return kNoChanges;
  case files::VkpStatus::Changes:
    break;
  }
  return WriteOutputOrPrint(args.output, result.Text, io);
}

} // namespace

Runner AddVkpCommand(CLI::App& app) {
  auto args = std::make_shared<VkpArgs>();
  CLI::App* vkp = app.add_subcommand(
      "vkp", "Write the vkp patch that turns ORIGINAL into EDITED, as the editor exports it after opening "
             "ORIGINAL. Exit status: 0 patch written, 1 no changes, 2 a file could not be read or written, "
             "or the command line is wrong.");
  vkp->add_option("ORIGINAL", args->original, "the image file as it was opened")->required();
  vkp->add_option("EDITED", args->edited, "the edited image")->required();
  vkp->add_flag("--no-smart", args->noSmart, "write one continuous span from the first to the last change");
  vkp->add_flag("--no-safe", args->noSafe, "leave out the old bytes");
  vkp->add_option("--align", args->align, "bytes per patch line (1..255)")
      ->capture_default_str()
      ->check(WholeNumber(1, 255));
  vkp->add_option("--app-dir", args->appDir, kAppDirHelp);
  vkp->add_option("-o,--output", args->output, "write the patch to FILE instead of standard output");
  return [args](Io io) { return Run(*args, io); };
}

} // namespace karvel::cli
