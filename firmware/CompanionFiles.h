#pragma once
// Where the program's companion files lie in its folders: the firmware database of a
// language, the plug-ins, the help documents and the history. A database or plug-in folder of
// the user's shadows the shipped one. Each rule takes the test for a file's existence, so
// that it can be tried without a disk.

#include "core/AppFolders.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace karvel::firmware {

using FileExists = std::function<bool(const std::string&)>;
// The real test: a regular file (or a link to one) at path.
bool RegularFileExists(const std::string& path);
bool FolderExists(const std::string& path);

// lang/<langCode>/siemens.ini of the first lang/ folder that holds it, else the shipped one's.
std::string DatabasePath(const core::AppFolders& folders, const std::string& langCode,
                         const FileExists& exists = RegularFileExists);
// The first plugins/ folder that exists, else the user's (the plug-in dialog starts there).
std::string PluginsFolder(const core::AppFolders& folders, const FileExists& folderExists = FolderExists);

// The database identification reads: the one of langCode, else the "rus" one (LangCode then
// becomes "rus"), else none.
struct DatabaseChoice {
  std::optional<std::string> Path;
  std::string LangCode;
};
DatabaseChoice ChooseDatabase(const core::AppFolders& folders, const std::string& langCode,
                              const FileExists& exists = RegularFileExists);

// What the language label shows at start-up: langCode when its database exists, else "rus".
std::string StartupLanguageLabel(const core::AppFolders& folders, const std::string& langCode,
                                 const FileExists& exists = RegularFileExists);

// LangCode from krv.ini's LFlang: the detected language when empty, "cyr" read as "rus".
std::string InitialLangCode(const std::string& lfLang, const std::string& uiLanguage);

enum class HelpDocument { Manual, Format };

// Where a help document or the history is looked for, in order: the one of the window's
// language, then the English one.
std::vector<std::string> HelpDocumentCandidates(const core::AppFolders& folders, HelpDocument document,
                                                const std::string& uiLanguage);
std::vector<std::string> HistoryCandidates(const core::AppFolders& folders, const std::string& uiLanguage);

// help/manual_<lang>.htm or help/format_<lang>.htm, else the English one, else none.
std::optional<std::string> HelpDocumentPath(const core::AppFolders& folders, HelpDocument document,
                                            const std::string& uiLanguage,
                                            const FileExists& exists = RegularFileExists);

// history_<lang>.txt, else history_eng.txt, else none.
std::optional<std::string> HistoryPath(const core::AppFolders& folders, const std::string& uiLanguage,
                                       const FileExists& exists = RegularFileExists);

} // namespace karvel::firmware
