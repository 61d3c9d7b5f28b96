/*
 * Checks ChooseAppFolders and ChooseRecoveryFolder under the Windows folder convention, where each
 * folder comes from the text of a StartupPlace plus a callback that answers whether a path exists.
 * WindowsPlace supplies the base values, and each test changes only the fields it is about. The
 * cases cover an installed program using the user's known folders, portable mode found from a
 * krv.ini or lang entry or forced, fallbacks when known folders are empty or not absolute, and the
 * shipped data folder resolved from the executable's folder.
 */
#include "core/AppFolders.h"
#include "core/StartupPlace.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace karvel::core {
namespace {

// Windows' folders are chosen by text alone, so the rule is tried here with the values Windows
// would give.
StartupPlace WindowsPlace() {
  StartupPlace place;
  place.StartDir = "D:\\work";
  place.ExecutableDir = "C:\\Program Files\\Karvel\\bin";
  // The forward slashes and ".." are resolved against the backslashed ExecutableDir, so the first
  // test expects bin dropped: C:\Program Files\Karvel\share\karvel.
  place.DataFromExecutable = "../share/karvel";
  place.Convention = platform::FolderConvention::Windows;
  place.AppData = "C:\\Users\\Анна\\AppData\\Roaming";
  place.LocalAppData = "C:\\Users\\Анна\\AppData\\Local";
  place.Documents = "C:\\Users\\Анна\\Documents";
  // Set as Qt gives them on Windows: the Linux rule must not read them.
  place.Home = "C:/Users/Анна";
  // This differs from AppData, so a Config read through the Linux rule would come out as the Local
  // path, not the Roaming one the first test expects.
  place.XdgConfigHome = "C:/Users/Анна/AppData/Local";
  return place;
}

TEST(WindowsAppFoldersTest, InstalledUsesTheUsersKnownFolders) {
  const StartupPlace place = WindowsPlace();
  // No path exists, so neither marker is found and the program counts as installed.
  const AppFolders folders = ChooseAppFolders(place, [](const std::string&) { return false; });
  EXPECT_FALSE(folders.Portable);
  EXPECT_EQ(folders.Data, "C:\\Program Files\\Karvel\\share\\karvel");
  EXPECT_EQ(folders.UserData, "C:\\Users\\Анна\\AppData\\Roaming\\Karvel");
  EXPECT_EQ(folders.Config, "C:\\Users\\Анна\\AppData\\Roaming\\Karvel");
  EXPECT_EQ(folders.Fonts, "C:\\Users\\Анна\\Documents\\Karvel\\fonts");
  // The user's lang folder comes before the shipped one, and "/lang" is appended with a forward
  // slash even to backslashed folders.
  EXPECT_EQ(folders.LangFolders(),
            (std::vector<std::string>{"C:\\Users\\Анна\\AppData\\Roaming\\Karvel/lang",
                                      "C:\\Program Files\\Karvel\\share\\karvel/lang"}));
  // Recovery goes below LocalAppData, not below AppData like the settings.
  EXPECT_EQ(ChooseRecoveryFolder(place, folders), "C:\\Users\\Анна\\AppData\\Local\\Karvel\\recovery");
}

TEST(WindowsAppFoldersTest, PortableBesideTheProgramOrInTheStartFolder) {
  struct Case {
    const char* what;
    std::set<std::string> existing;
    std::string forced;
    std::string portableIn; // empty: installed
  };
  // clang-format off
  const std::vector<Case> cases{
      {"krv.ini in the start folder", {"D:\\work\\krv.ini"}, "", "D:\\work"},
      {"lang beside the program (the zip)", {"C:\\Program Files\\Karvel\\bin\\lang"}, "",
       "C:\\Program Files\\Karvel\\bin"},
      {"the start folder before the program's", {"D:\\work\\lang", "C:\\Program Files\\Karvel\\bin\\krv.ini"}, "",
       "D:\\work"},
      {"other files make nothing portable", {"D:\\work\\plugins", "C:\\Program Files\\Karvel\\bin\\help"}, "", ""},
      {"a forced folder wins", {"D:\\work\\krv.ini"}, "E:\\stick", "E:\\stick"},
  };
  // clang-format on
  for (const Case& c : cases) {
    StartupPlace place = WindowsPlace();
    // This is empty in every case but the last, where E:\stick wins although no marker exists
    // there.
    place.ForcedDir = c.forced;
    const AppFolders folders =
        ChooseAppFolders(place, [&](const std::string& path) { return c.existing.count(path) > 0; });
    EXPECT_EQ(folders.Portable, !c.portableIn.empty()) << c.what;
    if (folders.Portable) {
      // A portable program keeps everything in one folder, so the whole struct equals one built
      // from that folder alone.
      EXPECT_EQ(folders, AppFolders(c.portableIn)) << c.what;
      EXPECT_EQ(ChooseRecoveryFolder(place, folders), c.portableIn + "/recovery") << c.what;
    }
  }
}

TEST(WindowsAppFoldersTest, MissingFoldersFallBack) {
  const auto none = [](const std::string&) { return false; };
  struct Case {
    const char* what;
    std::string appData;
    std::string localAppData;
    std::string documents;
    std::string fonts;    // empty: portable in the start folder
    std::string recovery; // of the installed program
  };
  // clang-format off
  const std::vector<Case> cases{
      {"no Documents: fonts below the settings", "C:\\R", "C:\\L", "", "C:\\R\\Karvel\\fonts", "C:\\L\\Karvel\\recovery"},
      {"no %LOCALAPPDATA%: recovery below the settings", "C:\\R\\", "", "C:\\D", "C:\\D\\Karvel\\fonts",
       "C:\\R\\Karvel\\recovery"},
      {"a network profile", "\\\\server\\u\\Roaming", "C:\\L", "\\\\server\\u\\Docs",
       "\\\\server\\u\\Docs\\Karvel\\fonts", "C:\\L\\Karvel\\recovery"},
      {"a relative %LOCALAPPDATA% does not count", "C:\\R", "Local", "C:\\D", "C:\\D\\Karvel\\fonts",
       "C:\\R\\Karvel\\recovery"},
      {"no %APPDATA%: the start folder has to do", "", "C:\\L", "C:\\D", "", ""},
      {"nor does a drive-relative one", "C:Roaming", "C:\\L", "C:\\D", "", ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    StartupPlace place = WindowsPlace();
    // A trailing backslash, as in "C:\R\", still gives C:\R\Karvel. A UNC path counts as absolute,
    // while "Local" and the drive-relative "C:Roaming" do not.
    place.AppData = c.appData;
    place.LocalAppData = c.localAppData;
    place.Documents = c.documents;
    const AppFolders folders = ChooseAppFolders(place, none);
    if (c.fonts.empty()) {
      // With no usable AppData the program falls back to portable mode in StartDir, even though no
      // marker file exists.
      EXPECT_EQ(folders, AppFolders("D:\\work")) << c.what;
      continue;
    }
    // Otherwise fonts fall back below the settings folder when Documents is empty, and recovery
    // falls back below AppData when LocalAppData is empty or relative.
    EXPECT_FALSE(folders.Portable) << c.what;
    EXPECT_EQ(folders.Fonts, c.fonts) << c.what;
    EXPECT_EQ(ChooseRecoveryFolder(place, folders), c.recovery) << c.what;
  }
}

// A trailing backslash of the folder is dropped ("C:\Karvel\" with "" gives C:\Karvel), and "." is
// the folder itself. Backslashes are accepted in the relative part, and ".." stops at the drive
// root: C:\bin with ../../share gives C:\share.
TEST(WindowsAppFoldersTest, TheShippedDataLiesWhereTheProgramSaysRelativeToItsFolder) {
  for (const auto& [exeDir, relative, data] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"C:\\Karvel\\bin", "../share/karvel", "C:\\Karvel\\share\\karvel"},
           {"C:\\Karvel", ".", "C:\\Karvel"},
           {"C:\\Karvel\\", "", "C:\\Karvel"},
           {"C:\\bin", "../../share", "C:\\share"},
           {"C:\\Karvel", "data\\shipped", "C:\\Karvel\\data\\shipped"},
       }) {
    StartupPlace place = WindowsPlace();
    place.ExecutableDir = exeDir;
    place.DataFromExecutable = relative;
    EXPECT_EQ(ChooseAppFolders(place, [](const std::string&) { return false; }).Data, data)
        << exeDir << " " << relative;
  }
}

} // namespace
} // namespace karvel::core
