/*
 * Turns a StartupPlace snapshot into the program's folders and its recovery folder. The Windows
 * convention goes to its own rule. Otherwise, a forced folder, a start folder holding krv.ini or
 * lang, or the lack of any absolute user base gives one portable folder; failing all of these, the
 * folders are split into shipped data beside the executable and XDG config and data folders.
 * CurrentStartupPlace fills the snapshot from the process and environment. The existence check is
 * passed in, so the rule works on any given place.
 */
#include "core/StartupPlace.h"

#include "core/WindowsAppFolders.h"
#include "platform/Paths.h"

#include <filesystem>

namespace karvel::core {
namespace {

namespace fs = std::filesystem;

// An XDG variable counts only when it holds an absolute path; otherwise the default below
// the home folder applies.
std::string XdgBase(const std::string& variable, const std::string& home, const char* fallback) {
  // An empty or relative value such as "config" falls back to home plus fallback; callers append
  // "/karvel" either way.
  if (fs::path(variable).is_absolute()) {
    return variable;
  }
  return home + fallback;
}

} // namespace

bool AnyPathExists(const std::string& path) {
  std::error_code ec;
  return fs::exists(platform::PathFromUtf8(path), ec);
}

AppFolders ChooseAppFolders(const StartupPlace& place, const PathExists& exists) {
  if (place.Convention == platform::FolderConvention::Windows) {
    return ChooseWindowsAppFolders(place, exists);
  }
  if (!place.ForcedDir.empty()) {
    return AppFolders(place.ForcedDir);
  }
  // An empty StartDir, as left when the current folder cannot be read, means the relative folder
  // ".".
  const std::string start = place.StartDir.empty() ? std::string(".") : place.StartDir;
  // A user base exists when HOME is absolute, or when both XDG config and data variables are
  // absolute, since XdgBase then never needs HOME.
  const bool userBase = fs::path(place.Home).is_absolute() || (fs::path(place.XdgConfigHome).is_absolute() &&
                                                               fs::path(place.XdgDataHome).is_absolute());
  // Without a home folder there is no per-user place to write to: the start-up folder has to do.
  if (exists(start + "/krv.ini") || exists(start + "/lang") || !userBase) {
    return AppFolders(start);
  }
  AppFolders folders;
  folders.Portable = false;
  // E.g. "/usr/bin" with "../share/karvel" gives "/usr/share/karvel"; an empty relative part
  // leaves a trailing slash, removed below except for the root "/".
  folders.Data = (fs::path(place.ExecutableDir) / place.DataFromExecutable).lexically_normal().string();
  if (folders.Data.size() > 1 && folders.Data.back() == '/') {
    folders.Data.pop_back();
  }
  const std::string data = XdgBase(place.XdgDataHome, place.Home, "/.local/share") + "/karvel";
  folders.UserData = data;
  folders.Config = XdgBase(place.XdgConfigHome, place.Home, "/.config") + "/karvel";
  folders.Fonts = data + "/fonts";
  return folders;
}

std::string ChooseRecoveryFolder(const StartupPlace& place, const AppFolders& folders) {
  if (folders.Portable) {
    return folders.Data + "/recovery";
  }
  if (place.Convention == platform::FolderConvention::Windows) {
    return ChooseWindowsRecoveryFolder(place, folders);
  }
  // Without a home folder and a state variable the user's data folder keeps it.
  if (!fs::path(place.XdgStateHome).is_absolute() && !fs::path(place.Home).is_absolute()) {
    return folders.UserData + "/recovery";
  }
  return XdgBase(place.XdgStateHome, place.Home, "/.local/state") + "/karvel/recovery";
}

StartupPlace CurrentStartupPlace(const std::string& dataFromExecutable) {
  StartupPlace place;
  std::error_code ec;
  // On failure current_path returns an empty path, leaving StartDir empty for ChooseAppFolders to
  // treat as ".".
  place.StartDir = platform::Utf8FromPath(fs::current_path(ec));
  place.ExecutableDir = platform::ExecutableFolder();
  place.DataFromExecutable = dataFromExecutable;
  place.XdgConfigHome = platform::EnvironmentVariable("XDG_CONFIG_HOME");
  place.XdgDataHome = platform::EnvironmentVariable("XDG_DATA_HOME");
  place.Home = platform::EnvironmentVariable("HOME");
  place.XdgStateHome = platform::EnvironmentVariable("XDG_STATE_HOME");
  AddSystemFolders(place);
  return place;
}

void AddSystemFolders(StartupPlace& place) {
  // The Windows-only fields are read just under that convention and stay empty elsewhere.
  place.Convention = platform::NativeFolderConvention();
  if (place.Convention == platform::FolderConvention::Windows) {
    place.AppData = platform::EnvironmentVariable("APPDATA");
    place.LocalAppData = platform::EnvironmentVariable("LOCALAPPDATA");
    place.Documents = platform::DocumentsFolder();
  }
}

} // namespace karvel::core
