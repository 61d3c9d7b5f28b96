#pragma once
// Opens an image for a command as the editor does: the settings of the program's folders, the
// database language from the user's locale, then the read with identification, font
// discovery and the database lookup.

#include "core/Document.h"
#include "core/EditorState.h"
#include "firmware/Analysis.h"
#include "firmware/AnalysisContext.h"
#include "fonts/FontListing.h"
#include "fonts/ImageLoad.h"

#include <string>

namespace karvel::cli {

// The English name of the user's language from the POSIX locale variables, as the editor
// takes it from the system locale.
std::string EnglishLanguageName();

// What --app-dir does, for every command that reads the settings or the databases.
inline constexpr const char* kAppDirHelp = "use this one folder for krv.ini, lang/ and plugins/ (default: "
                                           "the start-up folder when it holds krv.ini or "
                                           "lang/, else the installed data and the user's XDG folders)";

// The program's folders: appDir when one is named (--app-dir), else those the start-up
// lookup gives, portable or installed.
core::AppFolders CommandFolders(const std::string& appDir);

// The analysis context of those folders: their krv.ini, and the database language set into
// analysis.
firmware::AnalysisContext CommandContext(const std::string& appDir, firmware::Analysis& analysis);

fonts::LoadOutcome OpenImage(const std::string& path, const firmware::AnalysisContext& context,
                             core::EditorState& editor, core::Document& document,
                             firmware::Analysis& analysis, fonts::FontListing* tables = nullptr);

} // namespace karvel::cli
