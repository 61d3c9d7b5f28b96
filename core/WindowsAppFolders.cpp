#include "core/WindowsAppFolders.h"

#include <string_view>

namespace karvel::core {
namespace {

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

// A drive's path (C:\...) or a network share (\\server\...); a path relative to a drive's
// current folder (C:file) does not count.
bool IsAbsolute(std::string_view path) {
  const bool drive = path.size() >= 3 &&
                     ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
                     path[1] == ':' && IsSeparator(path[2]);
  const bool share = path.size() >= 3 && IsSeparator(path[0]) && IsSeparator(path[1]);
  return drive || share;
}

std::string Join(std::string folder, std::string_view name) {
  if (!folder.empty() && !IsSeparator(folder.back())) {
    folder += '\\';
  }
  return folder.append(name);
}

// The shipped data's folder: relative to the program's folder, each ".." taking away one of
// its folders (never the drive's root).
std::string Below(std::string folder, std::string_view relative) {
  while (folder.size() > 3 && IsSeparator(folder.back())) {
    folder.pop_back();
  }
  while (!relative.empty()) {
    const std::size_t end = relative.find_first_of("\\/");
    const std::string_view part = relative.substr(0, end);
    relative = end == std::string_view::npos ? std::string_view() : relative.substr(end + 1);
    if (part.empty() || part == ".") {
      continue;
    }
    if (part == "..") {
      const std::size_t last = folder.find_last_of("\\/");
      if (last != std::string::npos && last > 2) {
        folder.resize(last);
      } else if (last == 2) {
        folder.resize(3);
      }
      continue;
    }
    folder = Join(folder, part);
  }
  return folder;
}

} // namespace

AppFolders ChooseWindowsAppFolders(const StartupPlace& place, const PathExists& exists) {
  if (!place.ForcedDir.empty()) {
    return AppFolders(place.ForcedDir);
  }
  const std::string start = place.StartDir.empty() ? std::string(".") : place.StartDir;
  for (const std::string& folder : {start, place.ExecutableDir}) {
    if (!folder.empty() && (exists(Join(folder, "krv.ini")) || exists(Join(folder, "lang")))) {
      return AppFolders(folder);
    }
  }
  // Without a per-user folder to write to, the start-up folder has to do.
  if (!IsAbsolute(place.AppData)) {
    return AppFolders(start);
  }
  AppFolders folders;
  folders.Portable = false;
  folders.Data = Below(place.ExecutableDir, place.DataFromExecutable);
  folders.UserData = Join(place.AppData, "Karvel");
  folders.Config = folders.UserData;
  folders.Fonts =
      IsAbsolute(place.Documents) ? Join(place.Documents, "Karvel\\fonts") : Join(folders.UserData, "fonts");
  return folders;
}

std::string ChooseWindowsRecoveryFolder(const StartupPlace& place, const AppFolders& folders) {
  if (IsAbsolute(place.LocalAppData)) {
    return Join(place.LocalAppData, "Karvel\\recovery");
  }
  return Join(folders.UserData, "recovery");
}

} // namespace karvel::core
