// karvel-cli apply-vkp: applies a vkp patch to an image, or reverts it, and writes the result.
#include "app/cli/CommandFiles.h"
#include "app/cli/Commands.h"
#include "app/cli/PatchFile.h"

#include "files/Edits.h"
#include "files/VkpPatchPlan.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <memory>
#include <ostream>

namespace karvel::cli {
namespace {

// Exit status when the patch has no records or every record is already in the wanted state; OUT is
// then not written. kRefused has the same value as kFileUnusable, so refusals and file failures
// both give 2, as the help text says.
constexpr int kNothingToDo = 1;
constexpr int kRefused = 2;

// Filled by CLI11 while parsing; AddApplyVkpCommand keeps it in a shared_ptr that the returned
// runner captures.
struct ApplyArgs {
  std::string image;
  std::string patch;
  std::string output;
  bool revert = false;
  bool force = false;
};

// Count with the noun agreeing: Records(1) gives "1 record", while Records(0) and Records(3) give
// "0 records" and "3 records".
std::string Records(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " record" : " records");
}

int Run(const ApplyArgs& args, Io io) {
  std::optional<core::ByteBuffer> image = ReadInput(args.image, io);
  if (!image) {
    return kFileUnusable;
  }
  std::optional<files::VkpPatch> read = ReadPatchFile(args.patch, io);
  if (!read) {
    return kFileUnusable;
  }
  const auto patch = std::make_shared<const files::VkpPatch>(std::move(*read));
  const auto direction = args.revert ? files::PatchDirection::Revert : files::PatchDirection::Apply;
  // The plan is made against the unedited bytes and only decides and counts; the bytes written
  // come from the PatchEdit applied below.
  const files::PatchPlan plan = files::PlanPatch(*image, *patch, direction);
  // Warnings are printed whatever the status turns out to be.
  PrintLineMessages(plan.Warnings, io.err);
  const char* done = args.revert ? "reverted" : "applied";
  // args.force goes into Status, so whether conflicting records refuse the write is decided there;
  // each refusing case returns before anything is written.
  switch (plan.Status(args.force)) {
  case files::PlanStatus::Errors:
    PrintLineMessages(plan.Errors, io.err);
    io.err << "Nothing written: the patch cannot be " << done << ".\n";
    return kRefused;
  case files::PlanStatus::Conflicts:
    PrintLineMessages(plan.Conflicts, io.err);
    io.err << "Nothing written: " << Records(plan.Conflicts.size())
           << " hold other bytes than the patch expects; --force writes them anyway.\n";
    return kRefused;
  case files::PlanStatus::NoRecords:
    io.out << "The patch holds no records; " << args.output << " not written.\n";
    return kNothingToDo;
  case files::PlanStatus::NothingToDo:
    io.out << "Every record is already " << done << "; " << args.output << " not written.\n";
    return kNothingToDo;
  case files::PlanStatus::Ready:
    break;
  }
  // Reached only when the plan is Ready: any conflicts left in it are still listed, so the user
  // sees which records were written over.
  PrintLineMessages(plan.Conflicts, io.err);
  // The very edit the window applies, so that both write the same bytes.
  core::Document document(core::Image(std::move(*image)));
  core::EditorState editor;
  files::ApplyEdit(
      editor, document,
      files::PatchEdit(std::filesystem::path(args.patch).filename().string(), patch, direction, args.force));
  // A failed write returns kFileUnusable, with the reason already on io.err, and skips the
  // summary.
  if (const int status = WriteOutput(args.output, document.Content().Bytes(), io); status != 0) {
    return status;
  }
  // The counts come from the plan, not from the edited document: a plan with 2 writes and
  // ByteCount() of 3 prints "Wrote 2 records, 3 bytes".
  io.out << "Wrote " << Records(plan.Writes.size()) << ", " << plan.ByteCount()
         << (plan.ByteCount() == 1 ? " byte" : " bytes");
  if (plan.Skipped > 0) {
    io.out << "; " << Records(static_cast<std::size_t>(plan.Skipped)) << " already " << done;
  }
  io.out << ".\n";
  return 0;
}

} // namespace

// Registers apply-vkp; the ApplyArgs outlives this call because the returned runner holds it, and
// CLI11 fills it before the runner is invoked.
Runner AddApplyVkpCommand(CLI::App& app) {
  auto args = std::make_shared<ApplyArgs>();
  CLI::App* cmd = app.add_subcommand(
      "apply-vkp",
      "Write OUT: IMAGE with the vkp patch PATCH applied (or reverted), and print how many records and "
      "bytes were written. Records whose new bytes (old bytes when reverting) are already there are "
      "skipped. Exit status: 0 written, 1 nothing to do (already applied or reverted, or no records; OUT "
      "not written), "
      "2 an error in the patch, old bytes that differ (without --force), an address past the image, a "
      "record without old data when reverting, a file that cannot be read or written, or the command "
      "line is wrong; nothing is written then.");
  cmd->add_option("IMAGE", args->image, "the firmware image")->required();
  cmd->add_option("PATCH", args->patch, "the vkp patch")->required();
  cmd->add_option("-o,--output", args->output, "the image file to write (IMAGE itself only when named here)")
      ->required()
      ->type_name("OUT");
  cmd->add_flag("--revert", args->revert, "write each record's old bytes where its new bytes are");
  cmd->add_flag("--force", args->force,
                "write records whose bytes are neither the expected old ones (nor, reverting, the new ones)");
  return [args](Io io) { return Run(*args, io); };
}

} // namespace karvel::cli
