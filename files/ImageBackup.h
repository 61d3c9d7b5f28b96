#pragma once
// Keeps the image file as it was opened: the first save that replaces the opened file first
// copies the file's old content beside it, so that a dump that is the only copy of a phone's
// memory survives a bad edit. Later saves until the next Open overwrite without a new copy.

#include "files/ImageFiles.h"

#include <string>

namespace karvel::files {

class ImageBackup {
public:
  // Queries
  // Where the last backup went; empty when none was made since the Open.
  const std::string& BackupPath() const { return backupPath_; }

  // Changes
  // An image was opened from path: its first save over that file makes a backup.
  void Opened(std::string path);
  // Writes the image to path, first keeping the opened file's content as NAME.bak (NAME.bak.1,
  // .2, ... when taken) if path is that file and no backup was made since the Open. When the
  // backup cannot be made, nothing is written and the message says why.
  CommandResult Save(const core::Image& image, const std::string& path);

private:
  CommandResult KeepBackup(const std::string& path);

  std::string opened_;
  bool kept_ = false;
  std::string backupPath_;
};

// The first of NAME.bak, NAME.bak.1, NAME.bak.2, ... that does not exist.
std::string FreeBackupName(const std::string& path);

} // namespace karvel::files
