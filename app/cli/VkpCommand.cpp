#include "app/cli/Commands.h"

#include "core/AtomicFile.h"
#include "files/ReadWholeFile.h"
#include "files/VkpExport.h"

#include <ctime>
#include <iomanip>
#include <locale>
#include <memory>
#include <ostream>
#include <sstream>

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
  std::string appDir = ".";
  std::string output;
};

// The moment of the export in the user's locale: the short date and the long time.
std::string LocalTime(const char* format) {
  std::locale user = std::locale::classic();
  try {
    user = std::locale("");
  } catch (const std::runtime_error&) {
    // An unknown locale in the environment: fall back to the classic one.
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::ostringstream text;
  text.imbue(user);
  text << std::put_time(&local, format);
  return text.str();
}

// The four-number version the program reports, e.g. "5.3.3.225"; empty when unknown.
std::string ProgramVersion() {
#ifdef KARVEL_PROGRAM_VERSION
  return KARVEL_PROGRAM_VERSION;
#else
  return {};
#endif
}

files::VkpHeader MakeHeader() {
  files::VkpHeader header;
  const std::string version = ProgramVersion();
  header.AppTitle = "KARVEL " + version.substr(0, 3);
  header.BuildNumber = version.size() > 6 ? version.substr(6, 3) : "";
  header.Date = LocalTime("%x");
  header.Time = LocalTime("%X");
  return header;
}

int Run(const VkpArgs& args, Io io) {
  const files::FileBytes original = files::ReadWholeFile(args.original);
  if (!original.ok) {
    io.err << "Cannot read " << args.original << ": " << original.error << "\n";
    return kFileError;
  }
  const files::FileBytes edited = files::ReadWholeFile(args.edited);
  if (!edited.ok) {
    io.err << "Cannot read " << args.edited << ": " << edited.error << "\n";
    return kFileError;
  }
  const files::VkpHeader header = MakeHeader();
  const files::VkpOptions options{!args.noSmart, !args.noSafe, args.align};
  const files::VkpResult result = files::BuildVkpExport(original.bytes, edited.bytes, header, options);
  if (result.Status != files::VkpStatus::Changes) {
    io.err << result.Message << "\n";
    return kNoChanges;
  }
  if (args.output.empty()) {
    io.out << result.Text;
    return 0;
  }
  const core::WriteResult written = core::WriteFileAtomic(args.output, result.Text);
  if (!written.ok) {
    io.err << "Cannot write " << args.output << ": " << written.error << "\n";
    return kFileError;
  }
  return 0;
}

} // namespace

Runner AddVkpCommand(CLI::App& app) {
  auto args = std::make_shared<VkpArgs>();
  CLI::App* vkp = app.add_subcommand(
      "vkp", "Write the vkp patch that turns ORIGINAL into EDITED, as the editor exports it after opening "
             "ORIGINAL. Exit status: 0 patch written, 1 no changes, 2 a file could not be read or written.");
  vkp->add_option("ORIGINAL", args->original, "the image file as it was opened")->required();
  vkp->add_option("EDITED", args->edited, "the edited image")->required();
  vkp->add_flag("--no-smart", args->noSmart, "write one continuous span from the first to the last change");
  vkp->add_flag("--no-safe", args->noSafe, "leave out the old bytes");
  vkp->add_option("--align", args->align, "bytes per patch line (1..255)")
      ->capture_default_str()
      ->check(CLI::Range(1, 255));
  vkp->add_option("--app-dir", args->appDir, "folder holding lang/ for the firmware database")
      ->capture_default_str();
  vkp->add_option("-o,--output", args->output, "write the patch to FILE instead of standard output");
  return [args](Io io) { return Run(*args, io); };
}

} // namespace karvel::cli
