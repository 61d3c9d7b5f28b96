/*
 * Builds the portable folder layout and the lists and writes that depend on it. The constructor
 * points every role at one folder, with fonts beneath it. Layers yields the user's folder before
 * the shipped one, or only one when they are the same. Both save functions go through
 * WriteInConfig, which creates the settings folder before krv.ini is written.
 */
#include "core/AppFolders.h"

#include "core/SettingsFile.h"
#include "platform/Paths.h"

#include <filesystem>
#include <functional>

namespace karvel::core {

AppFolders::AppFolders(const std::string& folder) {
  const std::string place = folder.empty() ? std::string(".") : folder;
  Data = place;
  UserData = place;
  Config = place;
  Fonts = place + "/fonts";
}

std::vector<std::string> AppFolders::Layers(const std::string& below) const {
  // Equal folders give a single entry, so a portable copy does not search the same lang/ or
  // plugins/ twice.
  if (UserData == Data) {
    return {Data + below};
  }
  return {UserData + below, Data + below};
}

namespace {

WriteResult WriteInConfig(const AppFolders& folders,
                          const std::function<WriteResult(const std::string&)>& write) {
  std::error_code ec;
  std::filesystem::create_directories(platform::PathFromUtf8(folders.Config), ec);
  // If the folder cannot be created, the save ends with the system's message and the file write is
  // not attempted.
  if (ec) {
    return {false, ec.message()};
  }
  return write(folders.SettingsFile());
}

} // namespace

WriteResult SaveSettingsIn(const AppFolders& folders, const Settings& settings) {
  return WriteInConfig(folders, [&](const std::string& path) { return SaveSettings(path, settings); });
}

WriteResult SaveLanguageIn(const AppFolders& folders, const std::string& language) {
  return WriteInConfig(folders, [&](const std::string& path) { return SaveLanguage(path, language); });
}

std::vector<std::string> DescribeAppFolders(const AppFolders& folders, const std::string& recoveryFolder) {
  std::vector<std::string> lines;
  if (folders.Portable) {
    lines = {"Portable: files, settings and exported fonts in " + folders.Data};
  } else {
    lines = {"Program files: " + folders.Data, "Your language databases and plug-ins: " + folders.UserData,
             "Settings: " + folders.SettingsFile(), "Exported fonts: " + folders.Fonts};
  }
  if (!recoveryFolder.empty()) {
    lines.push_back("Unsaved work kept for recovery: " + recoveryFolder);
  }
  return lines;
}

} // namespace karvel::core
