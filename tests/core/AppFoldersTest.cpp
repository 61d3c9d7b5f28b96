/*
 * Checks how ChooseAppFolders picks the program's folders from a StartupPlace and a function that
 * answers whether a path exists, and how settings are saved into those folders. A start folder
 * holding krv.ini or a lang folder makes the copy portable, with everything kept there. Otherwise
 * shipped data is found relative to a given folder, and user files go to XDG-style folders below
 * home. A forced folder overrides both. Further tests cover the recovery folder, the search order
 * of language and plugin folders, creating the settings folder on first save and keeping a chosen
 * language across later saves.
 */
#include "core/AppFolders.h"
#include "core/SettingsFile.h"
#include "core/StartupPlace.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace karvel::core {
namespace {

// One folder lookup: which paths exist, the environment values, and the folders expected from
// them.
struct LookupCase {
  const char* what;
  std::set<std::string> existing; // paths that exist, below the start-up folder /s
  std::string xdgConfig;
  std::string xdgData;
  std::string home;
  std::string forced;
  // Expected: the portable folder, or when empty an installed program whose user folders lie
  // below these two.
  std::string portableIn;
  std::string dataHome;
  std::string configHome;
};

TEST(AppFoldersTest, PortableWhereTheStartFolderHoldsTheFilesElseInstalled) {
  // clang-format off
  const std::vector<LookupCase> cases{
      {"krv.ini makes the start folder portable", {"/s/krv.ini"}, "", "", "/home/u", "", "/s", "", ""},
      {"so does a lang folder", {"/s/lang"}, "/x/conf", "/x/data", "/home/u", "", "/s", "", ""},
      {"installed, XDG defaults below home", {"/s/plugins"}, "", "", "/home/u", "",
       "", "/home/u/.local/share", "/home/u/.config"},
      {"installed, XDG variables set", {}, "/x/conf", "/x/data", "/home/u", "", "", "/x/data", "/x/conf"},
      {"relative XDG variables do not count", {}, "conf", "data", "/home/u", "",
       "", "/home/u/.local/share", "/home/u/.config"},
      {"XDG variables stand in for a missing home", {}, "/x/conf", "/x/data", "", "", "", "/x/data", "/x/conf"},
      {"no user folder at all: the start folder has to do", {}, "", "/x/data", "", "", "/s", "", ""},
      {"a forced folder wins over an installed start", {}, "", "", "/home/u", "/f", "/f", "", ""},
      {"a forced folder wins over a portable start", {"/s/krv.ini"}, "", "", "/home/u", "/f", "/f", "", ""},
  };
  // clang-format on
  for (const LookupCase& c : cases) {
    // The fields in order are: the start folder, the folder that the shipped data path is resolved
    // against, that relative path, the XDG config and data values, home, the forced folder and,
    // last, the state value.
    const StartupPlace place{"/s",      "/opt/k/bin", "../share/karvel", c.xdgConfig,
                             c.xdgData, c.home,       c.forced,          ""};
    const AppFolders folders =
        ChooseAppFolders(place, [&](const std::string& path) { return c.existing.count(path) > 0; });
    const bool portable = !c.portableIn.empty();
    // For an installed copy, user data and config each sit in a karvel folder: with only home set,
    // these are /home/u/.local/share/karvel and /home/u/.config/karvel/krv.ini.
    const std::string userData = portable ? c.portableIn : c.dataHome + "/karvel";
    const std::string config = portable ? c.portableIn : c.configHome + "/karvel";
    EXPECT_EQ(folders.Portable, portable) << c.what;
    // The shipped data folder is the second field joined with the relative path: /opt/k/bin and
    // ../share/karvel give /opt/k/share/karvel.
    EXPECT_EQ(folders.Data, portable ? c.portableIn : "/opt/k/share/karvel") << c.what;
    EXPECT_EQ(folders.UserData, userData) << c.what;
    EXPECT_EQ(folders.SettingsFile(), config + "/krv.ini") << c.what;
    EXPECT_EQ(folders.Fonts, userData + "/fonts") << c.what;
  }
}

TEST(AppFoldersTest, RecoveryLiesInTheStateFolderOrBesideAPortableCopy) {
  struct Case {
    const char* what;
    std::string xdgData;
    std::string home;
    std::string xdgState;
    std::string expected;
  };
  for (const Case& c :
       {Case{"default below home", "", "/home/u", "", "/home/u/.local/state/karvel/recovery"},
        Case{"XDG_STATE_HOME set", "", "/home/u", "/x/state", "/x/state/karvel/recovery"},
        Case{"a relative one does not count", "", "/home/u", "state", "/home/u/.local/state/karvel/recovery"},
        Case{"no home: the state variable", "/x/data", "", "/x/state", "/x/state/karvel/recovery"},
        Case{"no home, no state variable: the data folder", "/x/data", "", "", "/x/data/karvel/recovery"}}) {
    // Nothing exists, so each case is an installed copy, and only home and the state and data
    // values steer the recovery folder.
    const StartupPlace place{"/s",   "/usr/bin", "../share/karvel", "/x/conf", c.xdgData,
                             c.home, "",         c.xdgState};
    const AppFolders folders = ChooseAppFolders(place, [](const std::string&) { return false; });
    EXPECT_FALSE(folders.Portable) << c.what;
    EXPECT_EQ(ChooseRecoveryFolder(place, folders), c.expected) << c.what;
  }
  // A portable copy keeps recovery in its start folder even though a state value is set.
  const StartupPlace portable{"/s", "/usr/bin", "../share/karvel", "", "", "/home/u", "", "/x/state"};
  const AppFolders folders =
      ChooseAppFolders(portable, [](const std::string& path) { return path == "/s/krv.ini"; });
  EXPECT_EQ(ChooseRecoveryFolder(portable, folders), "/s/recovery");
}

TEST(AppFoldersTest, UserFoldersAreTriedBeforeTheShippedOnes) {
  StartupPlace place{"/work/start", "/usr/bin", "../share/karvel", "", "", "/home/u", "", ""};
  const AppFolders installed = ChooseAppFolders(place, [](const std::string&) { return false; });
  // The user's folder is listed before the shipped one; /usr/bin with ../share/karvel gives
  // /usr/share/karvel.
  EXPECT_EQ(installed.LangFolders(),
            (std::vector<std::string>{"/home/u/.local/share/karvel/lang", "/usr/share/karvel/lang"}));
  EXPECT_EQ(installed.PluginFolders(),
            (std::vector<std::string>{"/home/u/.local/share/karvel/plugins", "/usr/share/karvel/plugins"}));
  // AppFolders built from one folder has a single lang folder inside it.
  EXPECT_EQ(AppFolders("/app").LangFolders(), (std::vector<std::string>{"/app/lang"}));
  // No folder means the current one, as a program started without one had it.
  EXPECT_EQ(AppFolders().SettingsFile(), "./krv.ini");
  EXPECT_EQ(AppFolders("").Fonts, "./fonts");
}

TEST(AppFoldersTest, TheFirstExitCreatesTheSettingsFolder) {
  testing::TempDir dir;
  AppFolders folders("/unused");
  folders.Portable = false;
  // Config names a folder that does not exist yet, so the save itself must create it.
  folders.Config = (dir / "config/karvel").string();
  Settings settings;
  settings.AutoWrite = true;
  const WriteResult written = SaveSettingsIn(folders, settings);
  ASSERT_TRUE(written.ok) << written.error;
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / "config/karvel/krv.ini"));
  // Reading the file back shows that the saved value arrived, not just that a file exists.
  EXPECT_TRUE(LoadSettings(folders.SettingsFile()).AutoWrite);

  // A settings folder that cannot be made is a failure the caller hears of.
  dir.WriteFile("file", "x");
  // No folder can be created below a regular file, so this save has to fail.
  folders.Config = (dir / "file/karvel").string();
  EXPECT_FALSE(SaveSettingsIn(folders, settings).ok);
}

TEST(AppFoldersTest, TheChosenLanguageIsWrittenAtOnceAndOutlivesTheExit) {
  testing::TempDir dir;
  AppFolders folders("/unused");
  folders.Portable = false;
  folders.Config = (dir / "config/karvel").string();
  EXPECT_EQ(LoadSettings(folders.SettingsFile()).Language, "");
  // The language is written as soon as it is chosen, before any exit save.
  ASSERT_TRUE(SaveLanguageIn(folders, "ger").ok);
  EXPECT_EQ(LoadSettings(folders.SettingsFile()).Language, "ger");
  // The exit writes the settings read at start-up, which knew nothing of the choice.
  Settings atStart;
  atStart.AutoWrite = true;
  ASSERT_TRUE(SaveSettingsIn(folders, atStart).ok);
  const Settings read = LoadSettings(folders.SettingsFile());
  EXPECT_EQ(read.Language, "ger");
  EXPECT_TRUE(read.AutoWrite);
  ASSERT_TRUE(SaveLanguageIn(folders, "rus").ok);
  EXPECT_EQ(LoadSettings(folders.SettingsFile()).Language, "rus");

  // Translations are looked for first in the folder given at construction, not in Config, then in
  // a translations folder below the folder passed in.
  EXPECT_EQ(folders.TranslationFolders("/opt/karvel/bin"),
            (std::vector<std::string>{"/unused/translations", "/opt/karvel/bin/translations"}));
}

} // namespace
} // namespace karvel::core
