/*
 * Loads an image for command-line commands the way the editor does. CommandFolders picks the
 * program's folders. CommandContext reads their settings and writes the database language into the
 * caller's analysis. OpenImage then loads the image with that context. A command calls
 * CommandContext first and passes its result, with the same analysis, to OpenImage, as RunInfo
 * does.
 */
#include "app/cli/OpenImage.h"

#include "core/SettingsFile.h"
#include "core/StartupPlace.h"
#include "firmware/CompanionFiles.h"
#include "firmware/UiLanguage.h"

#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace karvel::cli {

std::string EnglishLanguageName() {
  std::string locale;
  // The first variable that is set and not empty wins, checked in the order LC_ALL, LC_MESSAGES,
  // LANG; with none set the locale stays empty.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kNames{{{"ru", "Russian"},
                                                                                 {"uk", "Ukrainian"},
                                                                                 {"be", "Belarusian"},
                                                                                 {"sr", "Serbian"},
                                                                                 {"bg", "Bulgarian"},
                                                                                 {"de", "German"},
                                                                                 {"el", "Greek"}}};
  // Only the first two letters are compared, so "de_DE.UTF-8" gives German; an empty or unlisted
  // locale falls through to English.
  const std::string_view code = std::string_view(locale).substr(0, 2);
  for (const auto& [iso, name] : kNames) {
    if (code == iso) {
      return std::string(name);
    }
  }
  return "English";
}

core::AppFolders CommandFolders(const std::string& appDir) {
  core::StartupPlace place = core::CurrentStartupPlace(KARVEL_DATA_FROM_BIN);
  // ForcedDir is always overwritten with appDir, including when appDir is empty.
  place.ForcedDir = appDir;
  return core::ChooseAppFolders(place);
}

firmware::AnalysisContext CommandContext(const std::string& appDir, firmware::Analysis& analysis) {
  const core::AppFolders folders = CommandFolders(appDir);
  const core::Settings settings = core::LoadSettings(folders.SettingsFile());
  // The saved language setting and the one detected from the locale are both passed;
  // InitialLangCode chooses between them.
  analysis.Db.LangCode =
      firmware::InitialLangCode(settings.LFlang, firmware::DetectUiLanguage(EnglishLanguageName()));
  firmware::AnalysisContext context;
  context.AppDir = folders;
  context.Flash16Fix = settings.F16;
  return context;
}

fonts::LoadOutcome OpenImage(const std::string& path, const firmware::AnalysisContext& context,
                             core::EditorState& editor, core::Document& document,
                             firmware::Analysis& analysis, fonts::FontListing* tables) {
  firmware::ReadProgress bar;
  // The progress object exists only for this call, and tables is passed through unchanged, null
  // when the caller gives none.
  return fonts::LoadImage(path, editor, document, analysis, context, bar, {}, tables);
}

} // namespace karvel::cli
