#pragma once
// Where the program reads its companion files and keeps its own, decided once at start-up.
// A portable folder holds everything and is read and written in place. An installed program
// reads the shipped help, history, language databases and plug-ins from its data folder, lets
// the user's own lang/ and plugins/ shadow the shipped ones, and keeps krv.ini and exported
// fonts in the user's folders.

#include "core/AtomicFile.h"
#include "core/Settings.h"

#include <string>
#include <vector>

namespace karvel::core {

struct AppFolders {
  // Portable: everything in folder, the current one when empty. Implicit, because a single
  // folder is all a portable copy or a forced --app-dir names.
  AppFolders(const std::string& folder = {});                         // NOLINT(google-explicit-constructor)
  AppFolders(const char* folder) : AppFolders(std::string(folder)) {} // NOLINT(google-explicit-constructor)

  // Queries
  std::string SettingsFile() const { return Config + "/krv.ini"; }
  // The lang/ folders in the order they are tried: the user's before the shipped one.
  std::vector<std::string> LangFolders() const { return Layers("/lang"); }
  std::vector<std::string> PluginFolders() const { return Layers("/plugins"); }
  // Where the window's translations are looked for: the shipped translations/ folder, then
  // translations/ beside the program, where a build tree keeps them.
  std::vector<std::string> TranslationFolders(const std::string& executableDir) const {
    return {Data + "/translations", executableDir + "/translations"};
  }
  bool operator==(const AppFolders&) const = default;

  bool Portable = true;
  std::string Data;     // shipped help/, history_*.txt, lang/ and plugins/
  std::string UserData; // the user's own lang/ and plugins/; the same as Data when portable
  std::string Config;   // the folder of krv.ini
  std::string Fonts;    // exported fonts go into folders below it

private:
  std::vector<std::string> Layers(const std::string& below) const;
};

// Writes krv.ini, first creating its folder: an installed program's settings folder does not
// exist before the first exit.
WriteResult SaveSettingsIn(const AppFolders& folders, const Settings& settings);
WriteResult SaveLanguageIn(const AppFolders& folders, const std::string& language);

// One line per role and folder, as the About window shows them; the recovery folder's line only
// when there is one.
std::vector<std::string> DescribeAppFolders(const AppFolders& folders, const std::string& recoveryFolder);

} // namespace karvel::core
