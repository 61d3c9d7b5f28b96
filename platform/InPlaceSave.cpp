#include "platform/InPlaceSave.h"

#include "platform/Files.h"
#include "platform/Paths.h"

#include <vector>

namespace karvel::platform {
namespace {

// An open file closed on every path out of a function.
class OpenedFile {
public:
  explicit OpenedFile(NativeFile file) : file_(file) {}
  ~OpenedFile() { Close(); }
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;
  NativeFile Get() const { return file_; }
  int Close() {
    const int result = file_ == kNoFile ? 0 : CloseFile(file_);
    file_ = kNoFile;
    return result;
  }

private:
  NativeFile file_;
};

int ReadOld(NativeFile file, std::vector<std::uint8_t>& old) {
  FileFacts facts;
  if (const int error = DescribeFile(file, facts); error != 0) {
    return error;
  }
  old.resize(static_cast<std::size_t>(facts.Size));
  std::size_t filled = 0;
  const int error = ReadUpTo(file, old.data(), old.size(), filled);
  old.resize(filled);
  return error;
}

// Replaces the file's content through its own handle: from the start, then cut to length.
int Overwrite(NativeFile file, std::span<const std::uint8_t> bytes) {
  int error = SetFileOffset(file, 0);
  if (error == 0) {
    error = WriteAll(file, bytes.data(), bytes.size());
  }
  if (error == 0) {
    error = SetFileLength(file, static_cast<std::int64_t>(bytes.size()));
  }
  return error != 0 ? error : SyncFile(file);
}

// A copy of old beside target that survives a crash in the middle of the write; empty when
// there is no room for one.
std::string KeepCopy(const std::string& target, const std::vector<std::uint8_t>& old) {
  std::string name;
  int error = 0;
  const NativeFile copy = CreateTempFile(FolderOf(target), name, error);
  if (copy == kNoFile) {
    return {};
  }
  if (WriteSyncAndClose(copy, old) != 0) {
    RemoveFile(name);
    return {};
  }
  return name;
}

} // namespace

int WriteSyncAndClose(NativeFile file, std::span<const std::uint8_t> bytes) {
  int error = WriteAll(file, bytes.data(), bytes.size());
  if (error == 0) {
    error = SyncFile(file);
  }
  const int closed = CloseFile(file);
  return error != 0 ? error : closed;
}

std::string FolderOf(const std::string& file) {
  const std::filesystem::path path = PathFromUtf8(file);
  return path.has_parent_path() ? Utf8FromPath(path.parent_path()) : std::string(".");
}

int SaveInPlace(const std::string& target, std::span<const std::uint8_t> bytes, std::string& note) {
  int error = 0;
  const OpenedFile file(OpenFile(target, OpenFor::Writing, error));
  if (file.Get() == kNoFile) {
    return error;
  }
  std::vector<std::uint8_t> old;
  if (error = ReadOld(file.Get(), old); error != 0) {
    return error;
  }
  // Without room for a copy on disk the copy in memory still serves to undo a failed write.
  const std::string copy = KeepCopy(target, old);
  error = Overwrite(file.Get(), bytes);
  if (error == 0 || Overwrite(file.Get(), old) == 0) {
    if (!copy.empty()) {
      RemoveFile(copy);
    }
    return error;
  }
  if (!copy.empty()) {
    note = "; the old content is kept in \"" + copy + "\"";
  }
  return error;
}

} // namespace karvel::platform
