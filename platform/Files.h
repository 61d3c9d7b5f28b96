#pragma once
// The program's one way to the system's files: open, read, write, lock and remove. A file is a
// descriptor on POSIX and a HANDLE on Windows behind one handle type; file names are the
// program's UTF-8 paths, which reach Windows as UTF-16. Errors are errno values on every
// system, so that callers compare and describe them one way (std::strerror).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace karvel::platform {

using NativeFile = std::intptr_t;
inline constexpr NativeFile kNoFile = -1;

enum class OpenFor {
  Reading,
  Writing,        // an existing file, read and written in place
  PrivateJournal, // a new file that must not exist yet, for its owner alone, written at its end
};

// The open file, or kNoFile with error set. A folder fails here with EISDIR, or on POSIX opens
// for reading and fails to be read with it.
NativeFile OpenFile(const std::string& path, OpenFor purpose, int& error);
// Closes file, giving what the system says (a deferred write error shows up here).
int CloseFile(NativeFile file);

// Reads from the file's offset until length bytes arrived or the file ended; filled tells how
// many arrived. Interruptions and short reads are retried.
int ReadUpTo(NativeFile file, std::uint8_t* into, std::size_t length, std::size_t& filled);
// Exactly length bytes from offset on (EIO when the file ends first). Several threads may read
// one file at once; where the file's own offset then stands is the caller's to set.
int ReadAt(NativeFile file, std::uint8_t* into, std::size_t length, std::int64_t offset);
int WriteAll(NativeFile file, const std::uint8_t* data, std::size_t length);
int FileOffset(NativeFile file, std::int64_t& offset);
int SetFileOffset(NativeFile file, std::int64_t offset);
// Cuts or extends the file to length bytes.
int SetFileLength(NativeFile file, std::int64_t length);
// Returns once what was written is on the disk.
int SyncFile(NativeFile file);

struct FileFacts {
  std::int64_t Size = 0;
  bool Folder = false;
};
int DescribeFile(NativeFile file, FileFacts& facts);

// A lock on the whole file, taken without waiting; false when another file handle holds one
// that excludes it. The system lets go of it however the program ends.
bool TryLockFile(NativeFile file, bool exclusive);

// A new empty file in folder, read and written by its owner alone, with a short name that
// starts with a dot (so that even beside a target whose name has the longest length the file
// system allows there is room for one); name is its path.
NativeFile CreateTempFile(const std::string& folder, std::string& name, int& error);
// A C stream on path (fopen's modes), nullptr with errno set when it cannot be opened.
std::FILE* OpenStream(const std::string& path, const char* mode);

int RemoveFile(const std::string& path);
// Lets only the user reach what is in folder.
int MakeFolderPrivate(const std::string& folder);

} // namespace karvel::platform
