#pragma once
// The folder rule of Windows, as plain text logic so that it can be tried on any system.
// Portable when the start-up folder or the program's own folder holds krv.ini or lang\ (the
// start-up folder first, as on Linux); installed otherwise, with settings, the user's language
// databases and plug-ins in %APPDATA%\Karvel, exported fonts in Documents\Karvel\fonts and the
// recovery of unsaved work in %LOCALAPPDATA%\Karvel\recovery.

#include "core/AppFolders.h"
#include "core/StartupPlace.h"

#include <string>

namespace karvel::core {

AppFolders ChooseWindowsAppFolders(const StartupPlace& place, const PathExists& exists);
// For an installed program; a portable one keeps it beside its files.
std::string ChooseWindowsRecoveryFolder(const StartupPlace& place, const AppFolders& folders);

} // namespace karvel::core
