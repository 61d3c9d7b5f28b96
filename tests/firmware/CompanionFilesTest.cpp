/*
 * Tests how the program picks the language and the companion files it reads. The interface
 * language comes from the system's English language name, and the window locale from a chosen or
 * detected code. Version texts are cut from the version string, and the tests also find the
 * database, help, history and plug-in paths. Every path lookup takes a FileExists callback, which
 * the fixture answers from its own files set, so each case states which files are present and
 * checks the chosen path or that none is found. A lookup tries the language asked for first, then
 * falls back to Russian for the database and to English for help and history. For an installed
 * program, the user's own database and plug-ins win over the shipped ones.
 */
#include "firmware/CompanionFiles.h"
#include "firmware/ProgramInfo.h"
#include "firmware/UiLanguage.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace karvel::firmware {
namespace {

TEST(UiLanguageTest, FromTheEnglishNameOfTheLanguage) {
  // Only the exact listed names map to a code, case included, so "russian" and "Ru" give eng.
  // Several Slavic names share rus, German also answers to Deutsch, Greek to its own name, and
  // anything else, empty included, falls back to eng.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Russian", "rus"},
      {"Ukrainian", "rus"},
      {"Belarusian", "rus"},
      {"Serbian", "rus"},
      {"Bulgarian", "rus"},
      {"German", "ger"},
      {"Deutsch", "ger"},
      {"Greek", "gre"},
      {"\xC5\xEB\xEB\xE7\xED\xE9\xEA\xDC", "gre"}, // cp1253 "Ellinika"
      {"French", "eng"},
      {"English", "eng"},
      {"russian", "eng"},
      {"Ru", "eng"},
      {"", "eng"},
  };
  for (const auto& [name, code] : cases) {
    EXPECT_EQ(DetectUiLanguage(name), code) << name;
  }
}

TEST(UiLanguageTest, WindowLanguageChosenElseDetectedElseEnglish) {
  // Each case is chosen code, detected code and expected locale. A known chosen code wins,
  // otherwise the detected one is used, otherwise en. "fra" is not known, so the detected gre
  // gives el, and "Rus" with "xx" matches nothing and gives en.
  const std::vector<std::tuple<std::string, std::string, std::string>> cases{
      {"ger", "rus", "de"}, {"", "rus", "ru"}, {"eng", "gre", "en"},
      {"fra", "gre", "el"}, {"", "", "en"},    {"Rus", "xx", "en"}, // codes match exactly
  };
  for (const auto& [chosen, detected, locale] : cases) {
    EXPECT_EQ(ChooseWindowLanguage(chosen, detected).Locale, locale) << chosen << "/" << detected;
  }
}

TEST(ProgramInfoTest, DerivedTextsByPosition) {
  EXPECT_EQ(ProgramVersion().size(), 9u);
  EXPECT_EQ(AppVersionOf("5.3.3.225"), "5.3.3");
  EXPECT_EQ(AppTitleOf("5.3.3.225"), "KARVEL 5.3");
  EXPECT_EQ(BuildNumberOf("5.3.3.225"), "225");
  EXPECT_EQ(VersionLabelText("5.3.3.225"), "Version: 5.3.3 build 225");
  EXPECT_EQ(AppVersionOf(""), "");
  EXPECT_EQ(AppTitleOf(""), "KARVEL ");
  EXPECT_EQ(BuildNumberOf("1.0.0"), "");
  EXPECT_EQ(AppTitleOf(ProgramVersion()), "KARVEL " + ProgramVersion().substr(0, 3));
}

class CompanionFilesTest : public ::testing::Test {
protected:
  FileExists Exists() const {
    // The callback captures this, so it sees every later change to files made in the test body.
    return [this](const std::string& path) { return files.count(path) > 0; };
  }
  std::set<std::string> files;
};

TEST_F(CompanionFilesTest, DatabaseOfTheLanguageElseRussian) {
  files = {"/app/lang/rus/siemens.ini"};
  // With only the Russian database present, a German request falls back to it and reports rus, and
  // so does the startup label.
  auto choice = ChooseDatabase("/app", "ger", Exists());
  EXPECT_EQ(choice.Path, "/app/lang/rus/siemens.ini");
  EXPECT_EQ(choice.LangCode, "rus");
  EXPECT_EQ(StartupLanguageLabel("/app", "ger", Exists()), "rus");

  files.insert("/app/lang/ger/siemens.ini");
  choice = ChooseDatabase("/app", "ger", Exists());
  EXPECT_EQ(choice.Path, "/app/lang/ger/siemens.ini");
  EXPECT_EQ(choice.LangCode, "ger");

  files.clear();
  // With no database at all no path is found, but the code asked for is still returned.
  choice = ChooseDatabase("/app", "ger", Exists());
  EXPECT_FALSE(choice.Path);
  EXPECT_EQ(choice.LangCode, "ger");

  // An empty saved code takes the detected one. InitialLangCode maps cyr to rus and keeps num as
  // it is, whatever was detected.
  EXPECT_EQ(InitialLangCode("", DetectUiLanguage("German")), "ger");
  EXPECT_EQ(InitialLangCode("cyr", "eng"), "rus");
  EXPECT_EQ(InitialLangCode("num", "eng"), "num");
}

TEST_F(CompanionFilesTest, HelpAndHistoryInTheUiLanguageElseEnglish) {
  files = {"/app/help/manual_rus.htm", "/app/help/manual_eng.htm", "/app/help/format_eng.htm",
           "/app/history_rus.txt", "/app/history_eng.txt"};
  // Ukrainian detects as rus, so the Russian manual and history are found. The format document
  // exists only in English and falls back to it.
  const std::string ukrainian = DetectUiLanguage("Ukrainian");
  EXPECT_EQ(HelpDocumentPath("/app", HelpDocument::Manual, ukrainian, Exists()), "/app/help/manual_rus.htm");
  EXPECT_EQ(HelpDocumentPath("/app", HelpDocument::Format, ukrainian, Exists()), "/app/help/format_eng.htm");
  EXPECT_EQ(HistoryPath("/app", ukrainian, Exists()), "/app/history_rus.txt");
  const std::string french = DetectUiLanguage("French");
  EXPECT_EQ(HelpDocumentPath("/app", HelpDocument::Manual, french, Exists()), "/app/help/manual_eng.htm");
  EXPECT_EQ(HistoryPath("/app", french, Exists()), "/app/history_eng.txt");
  files.clear();
  EXPECT_FALSE(HelpDocumentPath("/app", HelpDocument::Manual, "rus", Exists()));
  EXPECT_FALSE(HistoryPath("/app", "eng", Exists()));
  // Where a missing document was looked for, as the window says it.
  using Paths = std::vector<std::string>;
  // Candidates name the language's own file first and the English one after it, with a single
  // entry when the language already is English.
  EXPECT_EQ(HistoryCandidates("/app", "rus"), (Paths{"/app/history_rus.txt", "/app/history_eng.txt"}));
  EXPECT_EQ(HistoryCandidates("/app", "eng"), (Paths{"/app/history_eng.txt"}));
  EXPECT_EQ(HelpDocumentCandidates("/app", HelpDocument::Format, "gre"),
            (Paths{"/app/help/format_gre.htm", "/app/help/format_eng.htm"}));
}

// An installed program: shipped files in /usr/share/karvel, the user's own in ~/.local/share.
core::AppFolders Installed() {
  core::AppFolders folders;
  folders.Portable = false;
  folders.Data = "/usr/share/karvel";
  folders.UserData = "/home/u/.local/share/karvel";
  folders.Config = "/home/u/.config/karvel";
  folders.Fonts = "/home/u/.local/share/karvel/fonts";
  return folders;
}

TEST_F(CompanionFilesTest, UsersDatabaseShadowsTheShippedOneOfTheSameLanguage) {
  const std::string user = "/home/u/.local/share/karvel/lang/";
  const std::string shipped = "/usr/share/karvel/lang/";
  struct Case {
    std::set<std::string> files;
    std::optional<std::string> path;
    std::string langCode;
  };
  // Each case lists the present files and the expected path and code for a German request. The
  // user's file of a language wins over the shipped one of the same language, and German from
  // either place wins over any Russian one. Russian from either place is the fallback.
  const std::vector<Case> cases{
      {{shipped + "rus/siemens.ini"}, shipped + "rus/siemens.ini", "rus"},
      {{shipped + "rus/siemens.ini", user + "rus/siemens.ini"}, user + "rus/siemens.ini", "rus"},
      {{shipped + "rus/siemens.ini", user + "ger/siemens.ini"}, user + "ger/siemens.ini", "ger"},
      // The language asked for wins over the user's Russian one.
      {{shipped + "ger/siemens.ini", user + "rus/siemens.ini"}, shipped + "ger/siemens.ini", "ger"},
      {{user + "rus/siemens.ini"}, user + "rus/siemens.ini", "rus"},
      {{}, std::nullopt, "ger"},
  };
  for (const Case& c : cases) {
    files = c.files;
    const DatabaseChoice choice = ChooseDatabase(Installed(), "ger", Exists());
    EXPECT_EQ(choice.Path, c.path) << c.path.value_or("none");
    EXPECT_EQ(choice.LangCode, c.langCode) << c.path.value_or("none");
    // Without any database the label still names Russian, the fallback.
    EXPECT_EQ(StartupLanguageLabel(Installed(), "ger", Exists()), c.path ? c.langCode : "rus");
  }
  files.clear();
  // A database that is nowhere is looked for where the program ships it.
  EXPECT_EQ(DatabasePath(Installed(), "gre", Exists()), shipped + "gre/siemens.ini");
}

TEST_F(CompanionFilesTest, PluginFolderHelpAndHistoryOfAnInstalledProgram) {
  // The user's plug-in folder wins when it exists and is also returned when neither exists.
  // Folders built from /app give /app/plugins.
  files = {"/usr/share/karvel/plugins"};
  EXPECT_EQ(PluginsFolder(Installed(), Exists()), "/usr/share/karvel/plugins");
  files.insert("/home/u/.local/share/karvel/plugins");
  EXPECT_EQ(PluginsFolder(Installed(), Exists()), "/home/u/.local/share/karvel/plugins");
  files.clear();
  EXPECT_EQ(PluginsFolder(Installed(), Exists()), "/home/u/.local/share/karvel/plugins");
  EXPECT_EQ(PluginsFolder(core::AppFolders("/app"), Exists()), "/app/plugins");

  // Help and history are shipped files only.
  files = {"/home/u/.local/share/karvel/history_eng.txt", "/usr/share/karvel/help/manual_eng.htm"};
  EXPECT_FALSE(HistoryPath(Installed(), "eng", Exists()));
  // No Russian manual exists, so the shipped English one is returned.
  EXPECT_EQ(HelpDocumentPath(Installed(), HelpDocument::Manual, "rus", Exists()),
            "/usr/share/karvel/help/manual_eng.htm");
}

} // namespace
} // namespace karvel::firmware
