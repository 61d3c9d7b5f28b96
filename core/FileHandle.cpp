#include "core/FileHandle.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <thread>

namespace karvel::core {

int FileHandle::ReadUpTo(std::uint8_t* into, std::size_t length, std::size_t& filled) const {
  return platform::ReadUpTo(file_, into, length, filled);
}

namespace {

// Files this large are read in two halves side by side: the kernel's copying and the clearing
// of fresh pages then run on two processors, and a 32 MiB image arrives in about half the time.
constexpr std::size_t kSplitRead = std::size_t{8} << 20;

// Both halves of a seekable file read at once, the file offset then moved past them; false
// leaves the offset where it was, for a plain read to do the work and report any error.
bool ReadInHalves(platform::NativeFile file, std::uint8_t* into, std::size_t length) {
  std::int64_t start = 0;
  if (platform::FileOffset(file, start) != 0) {
    return false;
  }
  const std::size_t half = length / 2;
  const auto end = start + static_cast<std::int64_t>(length);
  bool first = false;
  try {
    std::thread reader([&] { first = platform::ReadAt(file, into, half, start) == 0; });
    const bool second =
        platform::ReadAt(file, into + half, length - half, start + static_cast<std::int64_t>(half)) == 0;
    reader.join();
    if (first && second) {
      return platform::SetFileOffset(file, end) == 0;
    }
  } catch (const std::system_error&) {
    return false; // no thread to be had: one read does it all
  }
  platform::SetFileOffset(file, start);
  return false;
}

} // namespace

int FileHandle::ReadToEnd(ByteBuffer& bytes) const {
  platform::FileFacts facts;
  if (const int error = platform::DescribeFile(file_, facts); error != 0) {
    return error;
  }
  bytes.resize(static_cast<std::size_t>(std::max<std::int64_t>(facts.Size, 0)));
  if (bytes.size() >= kSplitRead && ReadInHalves(file_, bytes.data(), bytes.size())) {
    return 0;
  }
  std::size_t filled = 0;
  if (const int error = ReadUpTo(bytes.data(), bytes.size(), filled); error != 0) {
    return error;
  }
  bytes.resize(filled);
  return 0;
}

int FileHandle::ReadFullyAt(std::uint8_t* into, std::size_t length, std::int64_t offset) const {
  return platform::ReadAt(file_, into, length, offset);
}

int FileHandle::ReadFully(std::uint8_t* into, std::size_t length) const {
  std::size_t filled = 0;
  if (const int error = ReadUpTo(into, length, filled); error != 0) {
    return error;
  }
  return filled == length ? 0 : EIO;
}

int FileHandle::WriteFully(const std::uint8_t* data, std::size_t length) const {
  return platform::WriteAll(file_, data, length);
}

int FileHandle::Close() {
  if (file_ == platform::kNoFile) {
    return 0;
  }
  const int result = platform::CloseFile(file_);
  file_ = platform::kNoFile;
  return result;
}

} // namespace karvel::core
