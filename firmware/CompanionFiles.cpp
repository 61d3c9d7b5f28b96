#include "firmware/CompanionFiles.h"

#include <filesystem>

namespace karvel::firmware {
namespace {

std::optional<std::string> FirstExisting(const std::string& preferred, const std::string& fallback,
                                         const FileExists& exists) {
  if (exists(preferred)) {
    return preferred;
  }
  if (exists(fallback)) {
    return fallback;
  }
  return std::nullopt;
}

} // namespace

bool RegularFileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::string DatabasePath(const std::string& appDir, const std::string& langCode) {
  return appDir + "/lang/" + langCode + "/siemens.ini";
}

std::string PluginsFolder(const std::string& appDir) {
  return appDir + "/plugins";
}

DatabaseChoice ChooseDatabase(const std::string& appDir, const std::string& langCode,
                              const FileExists& exists) {
  const std::string own = DatabasePath(appDir, langCode);
  if (exists(own)) {
    return {own, langCode};
  }
  const std::string russian = DatabasePath(appDir, "rus");
  if (exists(russian)) {
    return {russian, "rus"};
  }
  return {std::nullopt, langCode};
}

std::string StartupLanguageLabel(const std::string& appDir, const std::string& langCode,
                                 const FileExists& exists) {
  return exists(DatabasePath(appDir, langCode)) ? langCode : "rus";
}

std::string InitialLangCode(const std::string& lfLang, const std::string& uiLanguage) {
  if (lfLang.empty()) {
    return uiLanguage;
  }
  return lfLang == "cyr" ? "rus" : lfLang;
}

std::optional<std::string> HelpDocumentPath(const std::string& appDir, HelpDocument document,
                                            const std::string& uiLanguage, const FileExists& exists) {
  const std::string stem = appDir + (document == HelpDocument::Manual ? "/help/manual_" : "/help/format_");
  return FirstExisting(stem + uiLanguage + ".htm", stem + "eng.htm", exists);
}

std::optional<std::string> HistoryPath(const std::string& appDir, const std::string& uiLanguage,
                                       const FileExists& exists) {
  return FirstExisting(appDir + "/history_" + uiLanguage + ".txt", appDir + "/history_eng.txt", exists);
}

} // namespace karvel::firmware
