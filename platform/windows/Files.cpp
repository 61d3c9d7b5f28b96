/*
 * Carries out the platform file calls with Win32 handles. A NativeFile is a HANDLE cast to the
 * portable type, and each failure is reported as an errno value through LastErrno rather than as a
 * Windows code. Paths arrive as UTF-8 and are widened with Utf16 before every system call. Reads
 * and writes loop in portions of at most kMostPerCall bytes, so lengths beyond a DWORD still go
 * through. Offset and length calls act on the handle's own file pointer, which SetFileLength moves
 * and then puts back.
 */
#include "platform/Files.h"

#include "platform/windows/SystemText.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>

namespace karvel::platform {
namespace {

using windows::LastErrno;
using windows::Utf16;

HANDLE Handle(NativeFile file) {
  return reinterpret_cast<HANDLE>(file);
}

// ReadFile and WriteFile move at most this many bytes a call.
constexpr std::size_t kMostPerCall = 1U << 30;

// For example, a 3 GiB write goes out as three calls of 1 GiB each, and the calling loops add up
// what each call moved.
DWORD Portion(std::size_t length) {
  return static_cast<DWORD>(std::min(length, kMostPerCall));
}

// Returns false both when the path names a file and when its attributes cannot be read, for
// instance because nothing is there.
bool IsFolder(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace

NativeFile OpenFile(const std::string& path, OpenFor purpose, int& error) {
  const std::wstring name = Utf16(path);
  // Other programs may read, write and delete meanwhile, as on POSIX: a journal is deleted
  // while its writer still holds it.
  const DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  HANDLE file = INVALID_HANDLE_VALUE;
  // Reading and Writing open only an existing file. PrivateJournal makes a new one and fails, as
  // EEXIST, when the name is taken.
  switch (purpose) {
  case OpenFor::Reading:
    file = ::CreateFileW(name.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
    break;
  case OpenFor::Writing:
    file = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, sharing, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
    break;
  case OpenFor::PrivateJournal:
    // Written from its start by one writer, so the end is where each write lands. A new file
    // in the user's own folder inherits the folder's access rights: the user's alone.
    file = ::CreateFileW(name.c_str(), GENERIC_WRITE, sharing, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
    break;
  }
  if (file == INVALID_HANDLE_VALUE) {
    // Whatever code the failed open gave, a path naming a folder reports EISDIR, so callers get
    // the POSIX answer.
    error = IsFolder(name) ? EISDIR : LastErrno();
    return kNoFile;
  }
  error = 0;
  return reinterpret_cast<NativeFile>(file);
}

int CloseFile(NativeFile file) {
  return ::CloseHandle(Handle(file)) ? 0 : LastErrno();
}

// Stops early only at end of file. In that case filled holds fewer than length bytes and the
// result is still 0.
int ReadUpTo(NativeFile file, std::uint8_t* into, std::size_t length, std::size_t& filled) {
  filled = 0;
  while (filled < length) {
    DWORD got = 0;
    if (!::ReadFile(Handle(file), into + filled, Portion(length - filled), &got, nullptr)) {
      return ::GetLastError() == ERROR_HANDLE_EOF ? 0 : LastErrno();
    }
    if (got == 0) {
      break;
    }
    filled += got;
  }
  return 0;
}

int ReadAt(NativeFile file, std::uint8_t* into, std::size_t length, std::int64_t offset) {
  while (length > 0) {
    OVERLAPPED at{};
    // The offset is split into two 32-bit halves, so 0x100000010 becomes Offset 0x10 and
    // OffsetHigh 1. Reaching end of file before length bytes is EIO, because the caller asked for
    // exactly these bytes.
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset) >> 32);
    DWORD got = 0;
    if (!::ReadFile(Handle(file), into, Portion(length), &got, &at)) {
      return ::GetLastError() == ERROR_HANDLE_EOF ? EIO : LastErrno();
    }
    if (got == 0) {
      return EIO;
    }
    into += got;
    length -= got;
    offset += got;
  }
  return 0;
}

int WriteAll(NativeFile file, const std::uint8_t* data, std::size_t length) {
  while (length > 0) {
    DWORD put = 0;
    if (!::WriteFile(Handle(file), data, Portion(length), &put, nullptr)) {
      return LastErrno();
    }
    data += put;
    length -= put;
  }
  return 0;
}

int FileOffset(NativeFile file, std::int64_t& offset) {
  LARGE_INTEGER at{};
  if (!::SetFilePointerEx(Handle(file), LARGE_INTEGER{}, &at, FILE_CURRENT)) {
    return LastErrno();
  }
  offset = at.QuadPart;
  return 0;
}

int SetFileOffset(NativeFile file, std::int64_t offset) {
  LARGE_INTEGER to{};
  to.QuadPart = offset;
  return ::SetFilePointerEx(Handle(file), to, nullptr, FILE_BEGIN) ? 0 : LastErrno();
}

// The file pointer is saved first and restored last, so the caller's position survives. An error
// from the resize wins over one from restoring.
int SetFileLength(NativeFile file, std::int64_t length) {
  std::int64_t offset = 0;
  if (const int error = FileOffset(file, offset); error != 0) {
    return error;
  }
  int error = SetFileOffset(file, length);
  if (error == 0 && !::SetEndOfFile(Handle(file))) {
    error = LastErrno();
  }
  const int back = SetFileOffset(file, offset);
  return error != 0 ? error : back;
}

int SyncFile(NativeFile file) {
  return ::FlushFileBuffers(Handle(file)) ? 0 : LastErrno();
}

int DescribeFile(NativeFile file, FileFacts& facts) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(Handle(file), &info)) {
    return LastErrno();
  }
  facts.Size = static_cast<std::int64_t>((std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow);
  facts.Folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  return 0;
}

// Locks every byte from offset 0 over the largest range, shared unless exclusive. It returns false
// at once, rather than waiting, when another handle holds a clashing lock.
bool TryLockFile(NativeFile file, bool exclusive) {
  OVERLAPPED from{};
  const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
  return ::LockFileEx(Handle(file), flags, 0, MAXDWORD, MAXDWORD, &from) != 0;
}

NativeFile CreateTempFile(const std::string& folder, std::string& name, int& error) {
  std::random_device random;
  // Up to 64 random names are tried. Only a name that already exists moves on to the next try; any
  // other failure ends the loop. After 64 clashes the last error maps to EEXIST.
  for (int attempt = 0; attempt < 64; ++attempt) {
    char leaf[16];
    std::snprintf(leaf, sizeof leaf, ".krv.%08x", static_cast<unsigned>(random()));
    // A draw of 42 gives the leaf ".krv.0000002a". Share mode 0 keeps others out while the handle
    // is open, and DELETE access lets the file be renamed or removed through it.
    name = folder + "\\" + leaf;
    // Not marked hidden: a new file keeps the attributes it was made with when it takes the
    // target's place.
    const HANDLE file = ::CreateFileW(Utf16(name).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      error = 0;
      return reinterpret_cast<NativeFile>(file);
    }
    if (::GetLastError() != ERROR_FILE_EXISTS) {
      break;
    }
  }
  error = LastErrno();
  return kNoFile;
}

std::FILE* OpenStream(const std::string& path, const char* mode) {
  return ::_wfopen(Utf16(path).c_str(), Utf16(mode).c_str());
}

int RemoveFile(const std::string& path) {
  return ::DeleteFileW(Utf16(path).c_str()) ? 0 : LastErrno();
}

// Only checks that the folder exists. A missing path, or one naming a file, gives ENOENT.
int MakeFolderPrivate(const std::string& folder) {
  // A folder below the user's profile carries the user's own access rights already; a
  // portable copy's folder is the user's choice.
  return IsFolder(Utf16(folder)) ? 0 : ENOENT;
}

} // namespace karvel::platform
