#pragma once
// The firmware database and plug-in files: a record names, for a phone model and firmware
// version, where each of up to twelve fonts starts and its character format. Reading one
// assigns the font buttons.

#include "core/EditorState.h"
#include "firmware/Analysis.h"
#include "firmware/AnalysisContext.h"

#include <string>

namespace karvel::firmware {

enum class RecordMode { Database, Plugin };

struct RecordResult {
  bool ok = true;
  std::string error; // names the file and, for a bad field, the line
};

// Reads the record of path that matches the identified firmware (database mode) or the one
// record of a plug-in, and assigns the font buttons when its image size fits the image. A
// field that does not read stops the read with an error; buttons assigned before it keep
// their new values.
RecordResult LoadFirmwareRecord(const std::string& path, RecordMode mode, core::EditorState& editor,
                                Analysis& analysis, const AnalysisContext& context);

// After a database read: the finding, the three glyph flags and the first font, or the
// 16 x 16 format and cleared buttons when nothing matched.
void FinishDatabaseLookup(core::EditorState& editor, Analysis& analysis);

// Jumps to the first font button whose caption is not "-" and makes it the selected one.
void SelectFirstFont(core::EditorState& editor);

// Plugins > Load with a chosen file.
RecordResult LoadPlugin(const std::string& path, core::EditorState& editor, Analysis& analysis,
                        const AnalysisContext& context);

// The script quick-switch buttons show while a phone model is known.
void UpdateScriptButtons(Analysis& analysis);
void HideScriptButtons(DatabaseState& db);

} // namespace karvel::firmware
