#pragma once
// What start-up knows about where the program runs, and the rule that turns it into the
// program's folders: portable when the start-up folder holds krv.ini or lang/, installed
// otherwise, with the user's folders from the XDG base directory variables (the recovery of
// unsaved work below $XDG_STATE_HOME), or on Windows in its known folders
// (core/WindowsAppFolders.h).

#include "core/AppFolders.h"
#include "platform/Environment.h"

#include <functional>
#include <string>

namespace karvel::core {

struct StartupPlace {
  std::string StartDir;           // the current folder at start-up
  std::string ExecutableDir;      // the folder of the running program file
  std::string DataFromExecutable; // the shipped data relative to it, e.g. ../share/karvel
  std::string XdgConfigHome;      // empty when unset
  std::string XdgDataHome;        // empty when unset
  std::string Home;               // empty when unset
  std::string ForcedDir;          // a folder named by the user: portable there, whatever it holds
  std::string XdgStateHome;       // empty when unset
  platform::FolderConvention Convention = platform::FolderConvention::Xdg;
  // Read by the Windows rule alone; the initialisers let the XDG fields be given on their own.
  std::string AppData{};      // %APPDATA%, empty when unset
  std::string LocalAppData{}; // %LOCALAPPDATA%, empty when unset
  std::string Documents{};    // the user's Documents folder, empty when unknown
};

// Whether anything (file or folder) exists at path.
using PathExists = std::function<bool(const std::string&)>;
bool AnyPathExists(const std::string& path);

AppFolders ChooseAppFolders(const StartupPlace& place, const PathExists& exists = AnyPathExists);

// Where the recovery of unsaved work is kept for folders chosen at place: recovery/ in a
// portable folder, else $XDG_STATE_HOME/karvel/recovery (~/.local/state when unset).
std::string ChooseRecoveryFolder(const StartupPlace& place, const AppFolders& folders);

// This process's place: the current folder, the program file's folder and the environment.
StartupPlace CurrentStartupPlace(const std::string& dataFromExecutable);
// Sets the folder rule of the system the program runs on and, on Windows, its folders.
void AddSystemFolders(StartupPlace& place);

} // namespace karvel::core
