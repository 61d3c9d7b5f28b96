#include "core/StartupPlace.h"

#include <cstdlib>
#include <filesystem>

namespace karvel::core {
namespace {

namespace fs = std::filesystem;

// An XDG variable counts only when it holds an absolute path; otherwise the default below
// the home folder applies.
std::string XdgBase(const std::string& variable, const std::string& home, const char* fallback) {
  if (fs::path(variable).is_absolute()) {
    return variable;
  }
  return home + fallback;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

} // namespace

bool AnyPathExists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

AppFolders ChooseAppFolders(const StartupPlace& place, const PathExists& exists) {
  if (!place.ForcedDir.empty()) {
    return AppFolders(place.ForcedDir);
  }
  const std::string start = place.StartDir.empty() ? std::string(".") : place.StartDir;
  const bool userBase = fs::path(place.Home).is_absolute() || (fs::path(place.XdgConfigHome).is_absolute() &&
                                                               fs::path(place.XdgDataHome).is_absolute());
  // Without a home folder there is no per-user place to write to: the start-up folder has to do.
  if (exists(start + "/krv.ini") || exists(start + "/lang") || !userBase) {
    return AppFolders(start);
  }
  AppFolders folders;
  folders.Portable = false;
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
  // Without a home folder and a state variable the user's data folder keeps it.
  if (!fs::path(place.XdgStateHome).is_absolute() && !fs::path(place.Home).is_absolute()) {
    return folders.UserData + "/recovery";
  }
  return XdgBase(place.XdgStateHome, place.Home, "/.local/state") + "/karvel/recovery";
}

StartupPlace CurrentStartupPlace(const std::string& dataFromExecutable) {
  StartupPlace place;
  std::error_code ec;
  place.StartDir = fs::current_path(ec).string();
  place.ExecutableDir = fs::read_symlink("/proc/self/exe", ec).parent_path().string();
  place.DataFromExecutable = dataFromExecutable;
  place.XdgConfigHome = Environment("XDG_CONFIG_HOME");
  place.XdgDataHome = Environment("XDG_DATA_HOME");
  place.Home = Environment("HOME");
  place.XdgStateHome = Environment("XDG_STATE_HOME");
  return place;
}

} // namespace karvel::core
