#pragma once
// Reads a file whole into memory, giving the system's reason when it cannot.

#include "core/ByteBuffer.h"

#include <cstdint>
#include <string>

namespace karvel::files {

struct FileBytes {
  bool ok = false;
  bool missing = false; // the file does not exist
  core::ByteBuffer bytes;
  std::string error; // the system's reason when !ok, e.g. "No such file or directory"
};

FileBytes ReadWholeFile(const std::string& path);

} // namespace karvel::files
