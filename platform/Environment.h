#pragma once
// What the system tells a process about where it runs: the environment, its own program file,
// the user's Documents folder and its process id. Texts are UTF-8 on every system.

#include <string>

namespace karvel::platform {

// Which rule decides the per-user folders: the XDG base directories, or Windows' known folders.
enum class FolderConvention { Xdg, Windows };
FolderConvention NativeFolderConvention();

// The variable's value; empty when it is unset.
std::string EnvironmentVariable(const char* name);
// The folder of the running program file; empty when it cannot be told.
std::string ExecutableFolder();
// The user's Documents folder on Windows; empty elsewhere.
std::string DocumentsFolder();
long ProcessId();

} // namespace karvel::platform
