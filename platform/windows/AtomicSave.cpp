#include "platform/AtomicSave.h"

#include "platform/Files.h"
#include "platform/InPlaceSave.h"
#include "platform/windows/SystemText.h"

// The new file takes the target's place with ReplaceFileW, which gives it the old file's
// attributes and access rights; a file system where that cannot be done gets the new file moved
// over the old one, and a missing target just the move.

namespace karvel::platform {
namespace {

using windows::LastErrno;
using windows::Utf16;

// Whether the file has further names that a replacement would part from it.
bool HasHardLinks(const std::wstring& target) {
  const HANDLE file = ::CreateFileW(target.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return false;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  const bool linked = ::GetFileInformationByHandle(file, &info) && info.nNumberOfLinks > 1;
  ::CloseHandle(file);
  return linked;
}

int MoveOver(const std::wstring& from, const std::wstring& to) {
  return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
             ? 0
             : LastErrno();
}

} // namespace

int SaveFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string& note) {
  const std::wstring target = Utf16(path);
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return EISDIR;
  }
  if (exists && HasHardLinks(target)) {
    return SaveInPlace(path, bytes, note);
  }
  std::string tempName;
  int error = 0;
  const NativeFile temp = CreateTempFile(FolderOf(path), tempName, error);
  if (temp == kNoFile) {
    return exists ? SaveInPlace(path, bytes, note) : error;
  }
  const std::wstring replacement = Utf16(tempName);
  if (error = WriteSyncAndClose(temp, bytes); error != 0) {
    ::DeleteFileW(replacement.c_str());
    return error;
  }
  if (!exists) {
    error = MoveOver(replacement, target);
  } else if (!::ReplaceFileW(target.c_str(), replacement.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                             nullptr, nullptr)) {
    // ReplaceFileW leaves both files as they were when it cannot move the new one in.
    error = MoveOver(replacement, target);
  }
  if (error != 0) {
    ::DeleteFileW(replacement.c_str());
    return exists ? SaveInPlace(path, bytes, note) : error;
  }
  return 0;
}

} // namespace karvel::platform
