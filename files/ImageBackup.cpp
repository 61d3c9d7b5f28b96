/*
 * Remembers the path last opened and whether a backup of it has been made since. Save consults
 * both before handing off to SaveImage. KeepBackup reads the old file whole and writes it
 * atomically under the first free backup name. It sets kept_ only on success, so a failed backup
 * is tried again at the next save to that file.
 */
#include "files/ImageBackup.h"

#include "core/AtomicFile.h"
#include "files/ReadWholeFile.h"

#include <filesystem>
#include <system_error>

namespace karvel::files {
namespace {

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  // An empty opened path never matches, and a lookup error counts as a different file, so no
  // backup is made then.
  return !a.empty() && std::filesystem::equivalent(a, b, error) && !error;
}

} // namespace

std::string FreeBackupName(const std::string& path) {
  std::string name = path + ".bak";
  std::error_code error;
  // A name that cannot even be looked up ends the search: the write there fails with the
  // system's reason instead of the search running forever.
  for (int k = 1; std::filesystem::exists(name, error) && !error; ++k) {
    // If data.bin.bak exists, the next name tried is data.bin.bak.1, then data.bin.bak.2.
    name = path + ".bak." + std::to_string(k);
  }
  return name;
}

void ImageBackup::Opened(std::string path) {
  opened_ = std::move(path);
  kept_ = false;
  backupPath_.clear();
}

CommandResult ImageBackup::Save(const core::Image& image, const std::string& path) {
  // A save to any file other than the opened one skips the backup.
  if (!kept_ && SameFile(path, opened_)) {
    const CommandResult backup = KeepBackup(path);
    if (!backup.ok) {
      return backup;
    }
  }
  return SaveImage(image, path);
}

CommandResult ImageBackup::KeepBackup(const std::string& path) {
  // The old content is read before the image is written; if reading fails, the save is refused so
  // the only copy is not overwritten.
  const FileBytes old = ReadWholeFile(path);
  const std::string backup = FreeBackupName(path);
  const std::string refusal =
      "Nothing was saved: the old \"" + path + "\" cannot be kept as \"" + backup + "\": ";
  if (!old.ok) {
    return {false, refusal + old.error, CommandProblem::Failed};
  }
  const core::WriteResult written = core::WriteFileAtomic(backup, old.bytes);
  if (!written.ok) {
    return {false, refusal + written.error, CommandProblem::Failed};
  }
  kept_ = true;
  backupPath_ = backup;
  return {};
}

} // namespace karvel::files
