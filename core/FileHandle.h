#pragma once
// An open file descriptor that is closed on every path out of a function, with whole-length
// reads and writes that retry after interruptions and short transfers.

#include "core/ByteBuffer.h"

#include <cstddef>
#include <cstdint>

namespace karvel::core {

class FileHandle {
public:
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() { Close(); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  // Queries
  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }

  // Changes; each gives 0 on success, else an errno value.
  // Reads exactly length bytes (EIO when the file ends first).
  int ReadFully(std::uint8_t* into, std::size_t length) const;
  // Reads until the end of the file, at most length bytes; filled tells how many arrived.
  int ReadUpTo(std::uint8_t* into, std::size_t length, std::size_t& filled) const;
  // Reads exactly length bytes from offset on (EIO when the file ends first), leaving the file's
  // own offset alone: several threads may read one file at once.
  int ReadFullyAt(std::uint8_t* into, std::size_t length, std::int64_t offset) const;
  // Reads what the file holds from here on, as long as its size says, into a buffer of that
  // size (no zeros written first); a file that grows meanwhile is read up to that size.
  int ReadToEnd(ByteBuffer& bytes) const;
  int WriteFully(const std::uint8_t* data, std::size_t length) const;
  // Closes now, reporting what close() says (a deferred write error shows up here).
  int Close();

private:
  int fd_;
};

} // namespace karvel::core
