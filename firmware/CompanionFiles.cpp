/*
 * Finds the program's companion files by trying candidate paths in order and taking the first that
 * the given existence test accepts. DatabasePath and PluginsFolder walk the layered folders from
 * AppFolders, and ChooseDatabase and StartupLanguageLabel build on DatabasePath with a fallback to
 * the "rus" database. The help and history lookups build their candidate lists with
 * InLanguageThenEnglish and pass them to FirstExisting.
 */
#include "firmware/CompanionFiles.h"

#include <filesystem>
#include <vector>

namespace karvel::firmware {
namespace {

// Candidates are tried in list order, so earlier entries win. An empty list gives no path.
std::optional<std::string> FirstExisting(const std::vector<std::string>& candidates,
                                         const FileExists& exists) {
  for (const std::string& path : candidates) {
    if (exists(path)) {
      return path;
    }
  }
  return std::nullopt;
}

// The language's file, then the English one; once when the language is English.
std::vector<std::string> InLanguageThenEnglish(const std::string& stem, const std::string& uiLanguage,
                                               const std::string& extension) {
  // For uiLanguage "deu" and stem ".../history_", this gives history_deu.txt and then
  // history_eng.txt.
  std::vector<std::string> paths{stem + uiLanguage + extension};
  if (uiLanguage != "eng") {
    paths.push_back(stem + "eng" + extension);
  }
  return paths;
}

} // namespace

bool RegularFileExists(const std::string& path) {
  // The error_code overload reports a failure by returning false instead of throwing, so an
  // unreadable path counts as missing.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool FolderExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

std::string DatabasePath(const core::AppFolders& folders, const std::string& langCode,
                         const FileExists& exists) {
  std::string path;
  // Stops at the first lang/ folder that holds the file. If none holds it, the path of the last
  // folder tried is returned, so callers must test its existence again.
  for (const std::string& lang : folders.LangFolders()) {
    path = lang + "/" + langCode + "/siemens.ini";
    if (exists(path)) {
      break;
    }
  }
  return path;
}

std::string PluginsFolder(const core::AppFolders& folders, const FileExists& folderExists) {
  const std::vector<std::string> layers = folders.PluginFolders();
  for (const std::string& folder : layers) {
    if (folderExists(folder)) {
      return folder;
    }
  }
  // If no layer exists, the first one listed is returned without any test.
  return layers.front();
}

DatabaseChoice ChooseDatabase(const core::AppFolders& folders, const std::string& langCode,
                              const FileExists& exists) {
  const std::string own = DatabasePath(folders, langCode, exists);
  // This test is needed because DatabasePath gives a path even when no file exists.
  if (exists(own)) {
    return {own, langCode};
  }
  const std::string russian = DatabasePath(folders, "rus", exists);
  if (exists(russian)) {
    return {russian, "rus"};
  }
  return {std::nullopt, langCode};
}

std::string StartupLanguageLabel(const core::AppFolders& folders, const std::string& langCode,
                                 const FileExists& exists) {
  // Falls back to "rus" without checking that the "rus" database exists.
  return exists(DatabasePath(folders, langCode, exists)) ? langCode : "rus";
}

std::string InitialLangCode(const std::string& lfLang, const std::string& uiLanguage) {
  if (lfLang.empty()) {
    return uiLanguage;
  }
  // A non-empty LFlang other than "cyr" is used as it stands.
  return lfLang == "cyr" ? "rus" : lfLang;
}

std::vector<std::string> HelpDocumentCandidates(const core::AppFolders& folders, HelpDocument document,
                                                const std::string& uiLanguage) {
  const std::string stem =
      folders.Data + (document == HelpDocument::Manual ? "/help/manual_" : "/help/format_");
  return InLanguageThenEnglish(stem, uiLanguage, ".htm");
}

std::vector<std::string> HistoryCandidates(const core::AppFolders& folders, const std::string& uiLanguage) {
  return InLanguageThenEnglish(folders.Data + "/history_", uiLanguage, ".txt");
}

std::optional<std::string> HelpDocumentPath(const core::AppFolders& folders, HelpDocument document,
                                            const std::string& uiLanguage, const FileExists& exists) {
  return FirstExisting(HelpDocumentCandidates(folders, document, uiLanguage), exists);
}

std::optional<std::string> HistoryPath(const core::AppFolders& folders, const std::string& uiLanguage,
                                       const FileExists& exists) {
  return FirstExisting(HistoryCandidates(folders, uiLanguage), exists);
}

} // namespace karvel::firmware
