#pragma once
// What start-up knows about where the program runs, and the rule that turns it into the
// program's folders: portable when the start-up folder holds krv.ini or lang/, installed
// otherwise, with the user's folders from the XDG base directory variables (the recovery of
// unsaved work below $XDG_STATE_HOME).

#include "core/AppFolders.h"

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
};

// Whether anything (file or folder) exists at path.
using PathExists = std::function<bool(const std::string&)>;
bool AnyPathExists(const std::string& path);

AppFolders ChooseAppFolders(const StartupPlace& place, const PathExists& exists = AnyPathExists);

// Where the recovery of unsaved work is kept for folders chosen at place: recovery/ in a
// portable folder, else $XDG_STATE_HOME/karvel/recovery (~/.local/state when unset).
std::string ChooseRecoveryFolder(const StartupPlace& place, const AppFolders& folders);

// This process's place: the current folder, /proc/self/exe and the environment.
StartupPlace CurrentStartupPlace(const std::string& dataFromExecutable);

} // namespace karvel::core
