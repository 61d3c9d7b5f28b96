#include "firmware/CompanionFiles.h"
#include "firmware/ProgramInfo.h"
#include "firmware/UiLanguage.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace karvel::firmware {
namespace {

TEST(UiLanguageTest, FromTheEnglishNameOfTheLanguage) {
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
    return [this](const std::string& path) { return files.count(path) > 0; };
  }
  std::set<std::string> files;
};

TEST_F(CompanionFilesTest, DatabaseOfTheLanguageElseRussian) {
  files = {"/app/lang/rus/siemens.ini"};
  auto choice = ChooseDatabase("/app", "ger", Exists());
  EXPECT_EQ(choice.Path, "/app/lang/rus/siemens.ini");
  EXPECT_EQ(choice.LangCode, "rus");
  EXPECT_EQ(StartupLanguageLabel("/app", "ger", Exists()), "rus");

  files.insert("/app/lang/ger/siemens.ini");
  choice = ChooseDatabase("/app", "ger", Exists());
  EXPECT_EQ(choice.Path, "/app/lang/ger/siemens.ini");
  EXPECT_EQ(choice.LangCode, "ger");

  files.clear();
  choice = ChooseDatabase("/app", "ger", Exists());
  EXPECT_FALSE(choice.Path);
  EXPECT_EQ(choice.LangCode, "ger");

  EXPECT_EQ(InitialLangCode("", DetectUiLanguage("German")), "ger");
  EXPECT_EQ(InitialLangCode("cyr", "eng"), "rus");
  EXPECT_EQ(InitialLangCode("num", "eng"), "num");
}

TEST_F(CompanionFilesTest, HelpAndHistoryInTheUiLanguageElseEnglish) {
  files = {"/app/help/manual_rus.htm", "/app/help/manual_eng.htm", "/app/help/format_eng.htm",
           "/app/history_rus.txt", "/app/history_eng.txt"};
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
}

} // namespace
} // namespace karvel::firmware
