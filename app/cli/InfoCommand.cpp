// karvel-cli info: loads an image as the editor opens it and tells what it is: the firmware
// identification, the info label, and the font buttons a database or plug-in file gave.
#include "app/cli/Commands.h"
#include "app/cli/InfoFonts.h"
#include "app/cli/OpenImage.h"

#include "core/NumberText.h"
#include "core/SettingsFile.h"
#include "files/FileKinds.h"
#include "firmware/CompanionFiles.h"
#include "firmware/FirmwareRecord.h"
#include "firmware/UiLanguage.h"
#include "fonts/ImageLoad.h"

#include <CLI/CLI.hpp>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string_view>

namespace karvel::cli {
namespace {

struct InfoArgs {
  std::string image;
  std::string appDir; // empty: the start-up lookup
  std::string plugin;
  bool json = false;
};

// Gives the text for a signature layout; None yields an empty string, and both printers show the
// layout only when a signature was found.
std::string LayoutName(firmware::SignatureLayout layout) {
  switch (layout) {
  case firmware::SignatureLayout::Standard:
    return "standard";
  case firmware::SignatureLayout::Alternative:
    return "alternative";
  case firmware::SignatureLayout::None:
    break;
  }
  return {};
}

// Holds everything one info run loads, so the JSON and text printers read the same state.
struct InfoRun {
  core::EditorState editor;
  core::Document document;
  firmware::Analysis analysis;
  std::string recordPath; // the database or plug-in file read, empty when none
};

// Lists buttons 1..kFontButtonCount, skipping any whose caption is "-"; index 0 of FontButtons is
// never read, so the array must hold kFontButtonCount + 1 entries.
nlohmann::json ButtonsJson(const core::EditorState& editor) {
  auto buttons = nlohmann::json::array();
  for (int k = 1; k <= core::kFontButtonCount; ++k) {
    const core::FontButton& b = editor.FontButtons[static_cast<std::size_t>(k)];
    if (b.Caption != "-") {
      buttons.push_back({{"button", k},
                         {"caption", b.Caption},
                         {"hint", b.Hint},
                         {"offset", b.FontOffset},
                         {"width", b.FormatWidth},
                         {"height", b.FormatHeight}});
    }
  }
  return buttons;
}

nlohmann::json InfoJson(InfoRun& run) {
  const firmware::Identification& id = run.analysis.Id;
  // Without a signature, the offset, layout and firmware version are written as JSON null; the
  // other identification fields are written either way.
  const bool signature = id.Layout != firmware::SignatureLayout::None;
  nlohmann::json info;
  info["file"] = run.editor.OpenedFile;
  info["size"] = run.editor.ImageSize;
  info["signature_offset"] = signature ? nlohmann::json(id.SignatureOffset) : nlohmann::json(nullptr);
  info["layout"] = signature ? nlohmann::json(LayoutName(id.Layout)) : nlohmann::json(nullptr);
  info["model"] = id.PhoneModel;
  info["variant"] = id.Variant;
  info["firmware_version"] = signature ? nlohmann::json(id.FirmwareVersion) : nlohmann::json(nullptr);
  info["platform_text"] = id.PlatformText;
  info["platform_family"] = id.PlatformFamily;
  info["base_shift"] = id.BaseShift;
  info["summary"] = id.FirmwareSummary;
  info["info_label"] = id.Summary.Lines;
  AddFontInfo(info, run.document.Content(), run.analysis);
  // The database key is null when the load found no database and no plug-in was named.
  if (run.recordPath.empty()) {
    info["database"] = nullptr;
  } else {
    info["database"] = {{"path", run.recordPath},
                        {"matched", run.analysis.Db.DbMatched},
                        {"buttons", ButtonsJson(run.editor)}};
  }
  return info;
}

void PrintText(std::ostream& out, InfoRun& run) {
  const firmware::Identification& id = run.analysis.Id;
  const bool signature = id.Layout != firmware::SignatureLayout::None;
  out << "File:             " << run.editor.OpenedFile << "\n";
  out << "Size:             " << run.editor.ImageSize << " (0x"
      << core::Hex8(static_cast<std::uint32_t>(run.editor.ImageSize)) << ")\n";
  // Without a signature only "none" is printed; the model, platform and other identification lines
  // appear only when one was found.
  if (!signature) {
    out << "Signature:        none\n";
  } else {
    out << "Signature:        " << core::Hex8(static_cast<std::uint32_t>(id.SignatureOffset)) << " ("
        << LayoutName(id.Layout) << " layout)\n";
    out << "Model:            " << id.PhoneModel << "\n";
    out << "Variant:          " << id.Variant << "\n";
    out << "Firmware version: " << core::Hex2(id.FirmwareVersion) << "\n";
    out << "Platform:         " << id.PlatformText << " (family " << id.PlatformFamily << ")\n";
    out << "Base shift:       " << core::Hex8(static_cast<std::uint32_t>(id.BaseShift)) << "\n";
    out << "Summary:          " << id.FirmwareSummary << "\n";
  }
  out << "Info label:\n";
  for (const auto& line : id.Summary.Lines) {
    out << "  " << line << "\n";
  }
  PrintFontInfo(out, run.document.Content(), run.analysis);
  if (!run.recordPath.empty()) {
    out << "Database:         " << run.recordPath
        << (run.analysis.Db.DbMatched ? " (matched)" : " (no match)") << "\n";
    for (int k = 1; k <= core::kFontButtonCount; ++k) {
      const core::FontButton& b = run.editor.FontButtons[static_cast<std::size_t>(k)];
      if (b.Caption == "-") {
        continue;
      }
      // Only the hint's text before the first carriage return is printed; when there is none, find
      // returns npos and substr keeps the whole hint.
      std::string hint = b.Hint.substr(0, b.Hint.find('\r'));
      // Rows below 10 get two spaces so their captions line up with bt10 and beyond; int{} makes
      // the stream print width and height as numbers.
      out << "  bt" << k << (k < 10 ? "  " : " ") << b.Caption << "  "
          << core::Hex8(static_cast<std::uint32_t>(b.FontOffset)) << "  " << int{b.FormatWidth} << "x"
          << int{b.FormatHeight} << "  " << hint << "\n";
    }
  }
}

int RunInfo(const InfoArgs& args, Io io) {
  InfoRun run;
  run.editor.Options.SizePrefix = false; // the format is not reported
  // CommandContext also writes the database language into run.analysis, which is then handed to
  // OpenImage.
  const firmware::AnalysisContext context = CommandContext(args.appDir, run.analysis);
  const fonts::LoadOutcome outcome = OpenImage(args.image, context, run.editor, run.document, run.analysis);
  // A failed load ends the command with status 1 and nothing printed on out.
  if (!outcome.ok) {
    io.err << "info: " << outcome.error << "\n";
    return 1;
  }
  int status = 0;
  // The record path starts as the database the load looked up; a plug-in named with --plugin
  // replaces it below.
  run.recordPath = run.analysis.Db.DatabasePath;
  // A lookup error is reported but does not stop the command: the info is still printed and the
  // exit status becomes 1.
  if (!outcome.lookupError.empty()) {
    io.err << "info: " << outcome.lookupError << "\n";
    status = 1;
  }
  if (!args.plugin.empty()) {
    run.recordPath = args.plugin;
    const firmware::RecordResult plugin =
        firmware::LoadPlugin(args.plugin, run.editor, run.analysis, context);
    // A plug-in that fails to load is handled the same way: the report is still printed, with
    // status 1.
    if (!plugin.ok) {
      io.err << "info: " << plugin.error << "\n";
      status = 1;
    }
  }
  if (args.json) {
    // Texts from the image are bytes, not always UTF-8: such bytes are replaced, not refused.
    io.out << InfoJson(run).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  } else {
    PrintText(io.out, run);
  }
  return status;
}

} // namespace

Runner AddInfoCommand(CLI::App& app) {
  auto args = std::make_shared<InfoArgs>();
  CLI::App* info = app.add_subcommand(
      "info", "Identify a firmware image and show its fonts. Exit status: 0 shown, 1 the image, database or "
              "plug-in could not be read, 2 the command line is wrong.");
  info->add_option("IMAGE", args->image, "the firmware image file")->required();
  info->add_option("--app-dir", args->appDir, kAppDirHelp);
  info->add_option("--plugin", args->plugin,
                   "a plug-in file (." + std::string(files::FileKindOf(files::FileKind::Plugin).Extension) +
                       ") to read after the analysis");
  // JSON is chosen only by this flag; without it the aligned text form is printed.
  info->add_flag("--json", args->json, "print one JSON object");
  return [args](Io io) { return RunInfo(*args, io); };
}

} // namespace karvel::cli
