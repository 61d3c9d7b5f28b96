#pragma once
// The edits that change the image or the working glyph, each with the label its step
// carries in the history ("Undo Roll left"). The window applies them through its session,
// karvel-cli and the tests through ApplyEdit: the very same edits either way.

#include "core/EditSteps.h"
#include "core/GlyphTransforms.h"
#include "files/BlockMarkers.h"
#include "files/ImageFiles.h"
#include "files/SetGlyphEdits.h"
#include "files/VkpPatchPlan.h"
#include "fonts/GlyphPort.h"
#include "fonts/SetGlyphs.h"

#include <memory>
#include <string>
#include <vector>

namespace karvel::files {

struct Edit {
  std::string Label;
  core::StepBody Run;
  core::CharSource Source = core::CharSource::Glyph;
};

// The roll buttons: "Roll left" etc. for the character, "Roll page left" etc. with CharMap.
Edit RollEdit(core::RollDirection direction, bool page);
// Paste, Clear and Write of the glyph.
Edit PasteEdit();
Edit ClearEdit();
Edit WriteEdit();
// Paste block, True Char Map and Merge; result (when given) receives why nothing changed.
Edit PasteBlockEdit(PasteResult* result = nullptr);
Edit TrueCharMapEdit();
Edit MergeEdit(std::string path, CommandResult* result = nullptr);
// "Port glyphs": the planned records of another image's font written over this one's.
Edit PortEdit(fonts::PortPlan plan);
// "Import glyphs": the records of a sheet or font file written over the set's glyphs.
Edit ImportEdit(fonts::GlyphSet set, std::vector<fonts::GlyphRecord> records);
// "Restyle all fonts": the glyphs of a family import written over every set it planned.
Edit RestyleEdit(std::vector<SetRecords> sets);
// "Apply patch NAME" or "Revert patch NAME": the patch planned against the image, its writes
// made when the plan allows them (past conflicts only when forced); result (when given)
// receives the plan.
Edit PatchEdit(const std::string& name, std::shared_ptr<const VkpPatch> patch, PatchDirection direction,
               bool force, PatchPlan* result = nullptr);

// Applies the edit to the document as one step, without a window to redraw.
core::StepEffect ApplyEdit(core::EditorState& state, core::Document& document, const Edit& edit);

} // namespace karvel::files
