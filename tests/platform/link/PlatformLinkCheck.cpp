// Calls every function of platform/, so that a system library missing from its link list shows
// when the program is linked; it is built, never run.

#include "platform/AtomicSave.h"
#include "platform/EndSignals.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "platform/LargeMemory.h"
#include "platform/Paths.h"

#include <cstdint>
#include <string>

using namespace karvel::platform;

int main(int argc, char** argv) {
  // The path comes from the command line when one is given.
  const std::string path = argc > 1 ? argv[1] : "x";
  std::string text;
  int error = 0;
  std::uint8_t byte = 0;
  std::size_t filled = 0;
  std::int64_t offset = 0;
  FileFacts facts;
  const NativeFile file = OpenFile(path, OpenFor::Writing, error);
  // Every call's int result is added into error, so each function is referenced and its result is
  // used.
  error += ReadUpTo(file, &byte, 1, filled) + ReadAt(file, &byte, 1, 0) + WriteAll(file, &byte, 1) +
           FileOffset(file, offset) + SetFileOffset(file, 0) + SetFileLength(file, 0) + SyncFile(file) +
           DescribeFile(file, facts) + (TryLockFile(file, true) ? 0 : 1) + CloseFile(file);
  CloseFile(CreateTempFile(".", text, error));
  std::fclose(OpenStream(path, "rb"));
  error += RemoveFile(path) + MakeFolderPrivate(".") + SaveFileAtomically(path, {&byte, 1}, text);
  // This is a 4 MiB block (4 << 20 bytes).
  FreeLarge(AllocateLarge(std::size_t{4} << 20));
  // The int that BlockEndSignals returns is what TakeEndSignals and CloseEndSignals take.
  const int fd = BlockEndSignals();
  error += TakeEndSignals(fd) ? 1 : 0;
  CloseEndSignals(fd);
  text =
      EnvironmentVariable("PATH") + ExecutableFolder() + DocumentsFolder() + Utf8FromPath(PathFromUtf8(path));
  // The exit code folds in the result of every remaining call.
  return error + static_cast<int>(ProcessId() % 2) + (SessionManagerAnnouncesEnd() ? 1 : 0) +
         (NativeFolderConvention() == FolderConvention::Windows ? 1 : 0) + static_cast<int>(text.size() % 2);
}
