#pragma once
// An open file that is closed on every path out of a function, with whole-length reads and
// writes that retry after interruptions and short transfers.

#include "core/ByteBuffer.h"
#include "platform/Files.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace karvel::core {

class FileHandle {
public:
  explicit FileHandle(platform::NativeFile file) : file_(file) {}
  // Opens path; IsOpen() tells whether that worked, error why not.
  static FileHandle Open(const std::string& path, platform::OpenFor purpose, int& error) {
    return FileHandle(platform::OpenFile(path, purpose, error));
  }
  ~FileHandle() { Close(); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  // Queries
  platform::NativeFile Get() const { return file_; }
  bool IsOpen() const { return file_ != platform::kNoFile; }

  // Changes; each gives 0 on success, else an errno value.
  // Reads exactly length bytes (EIO when the file ends first).
  int ReadFully(std::uint8_t* into, std::size_t length) const;
  // Reads until the end of the file, at most length bytes; filled tells how many arrived.
  int ReadUpTo(std::uint8_t* into, std::size_t length, std::size_t& filled) const;
  // Reads exactly length bytes from offset on (EIO when the file ends first). Several threads
  // may read one file at once; the file's own offset is the caller's to set afterwards.
  int ReadFullyAt(std::uint8_t* into, std::size_t length, std::int64_t offset) const;
  // Reads what the file holds from here on, as long as its size says, into a buffer of that
  // size (no zeros written first); a file that grows meanwhile is read up to that size.
  int ReadToEnd(ByteBuffer& bytes) const;
  int WriteFully(const std::uint8_t* data, std::size_t length) const;
  // Closes now, reporting what the system says (a deferred write error shows up here).
  int Close();

private:
  platform::NativeFile file_;
};

} // namespace karvel::core
