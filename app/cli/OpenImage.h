#pragma once
// Opens an image for a command as the editor does: the settings of the start-up folder, the
// database language from the user's locale, then the read with identification, font
// discovery and the database lookup.

#include "core/Document.h"
#include "core/EditorState.h"
#include "firmware/Analysis.h"
#include "firmware/AnalysisContext.h"
#include "fonts/FontTables.h"
#include "fonts/ImageLoad.h"

#include <string>

namespace karvel::cli {

// The English name of the user's language from the POSIX locale variables, as the editor
// takes it from the system locale.
std::string EnglishLanguageName();

// The analysis context of the start-up folder appDir: its krv.ini, and the database
// language set into analysis.
firmware::AnalysisContext CommandContext(const std::string& appDir, firmware::Analysis& analysis);

fonts::LoadOutcome OpenImage(const std::string& path, const firmware::AnalysisContext& context,
                             core::EditorState& editor, core::Document& document,
                             firmware::Analysis& analysis, fonts::FontTables* tables = nullptr);

} // namespace karvel::cli
