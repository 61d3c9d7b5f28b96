/*
 * Each factory builds an Edit from three parts: a history label, a lambda that makes the change on
 * EditorState and Document, and the CharSource it declares. The lambdas capture their inputs
 * (direction, path, plan, patch, records) inside themselves, so the edit holds what it needs
 * whenever it runs. Optional out-pointers receive the outcome on each run. ApplyEdit hands all
 * three parts to core::ApplyStep.
 */
#include "files/Edits.h"

#include "core/GlyphCodec.h"
#include "files/SetGlyphEdits.h"

#include <array>

namespace karvel::files {
namespace {

std::string_view DirectionName(core::RollDirection direction) {
  // The array is indexed directly by the enum's value, so this order must follow RollDirection's
  // values.
  constexpr std::array<std::string_view, 4> kNames{"left", "right", "up", "down"};
  return kNames[static_cast<std::size_t>(direction)];
}

} // namespace

Edit RollEdit(core::RollDirection direction, bool page) {
  // Rolling up with page gives "Roll page up". page only changes the label; the lambda leaves what
  // rolls to RollAndReread and the state.
  const std::string label =
      std::string(page ? "Roll page " : "Roll ") + std::string(DirectionName(direction));
  return {label, [direction](core::EditorState& state, core::Document& document) {
            core::RollAndReread(state, document, direction);
          }};
}

Edit PasteEdit() {
  return {"Paste", [](core::EditorState& state, core::Document& document) {
            // The paste's result is dropped, so nothing reports it to the caller.
            static_cast<void>(core::PasteWorkingGlyph(state, document));
          }};
}

Edit ClearEdit() {
  return {"Clear", [](core::EditorState& state, core::Document& document) {
            core::ClearAndSettleWorkingGlyph(state, document);
          }};
}

Edit WriteEdit() {
  return {"Write", [](core::EditorState& state, core::Document& document) {
            core::WriteWorkingGlyph(state, document);
          }};
}

// The edits that write the image declare CharSource::Image; the glyph edits above keep the default
// Glyph.
Edit PasteBlockEdit(PasteResult* result) {
  return {"Paste block",
          [result](core::EditorState& state, core::Document& document) {
            const PasteResult pasted = PasteBlock(state, document);
            // result is written on each run, so the pointed-to object must outlive every run of
            // the edit.
            if (result != nullptr) {
              *result = pasted;
            }
          },
          core::CharSource::Image};
}

Edit TrueCharMapEdit() {
  return {"True Char Map",
          [](core::EditorState& state, core::Document& document) { RestoreTrueCharMap(state, document); },
          core::CharSource::Image};
}

Edit MergeEdit(std::string path, CommandResult* result) {
  return {"Merge",
          [path = std::move(path), result](core::EditorState& state, core::Document& document) {
            const CommandResult merged = MergeIn(state, document, path);
            if (result != nullptr) {
              *result = merged;
            }
          },
          core::CharSource::Image};
}

Edit PortEdit(fonts::PortPlan plan) {
  return {"Port glyphs",
          [plan = std::move(plan)](core::EditorState&, core::Document& document) {
            // Port, import and restyle ignore the editor state and only write the document.
            fonts::WritePortedGlyphs(document, plan);
          },
          core::CharSource::Image};
}

Edit PatchEdit(const std::string& name, std::shared_ptr<const VkpPatch> patch, PatchDirection direction,
               bool force, PatchPlan* result) {
  const std::string label = (direction == PatchDirection::Apply ? "Apply patch " : "Revert patch ") + name;
  return {label,
          [patch = std::move(patch), direction, force, result](core::EditorState&, core::Document& document) {
            // The plan is made against the document's bytes when the edit runs, not when it is
            // built, so it matches the image as it stands then.
            PatchPlan plan = PlanPatch(document.Content().Bytes(), *patch, direction);
            // It is all or nothing: either every write of the plan is made or none is.
            if (plan.MayWrite(force)) {
              for (const PatchWrite& w : plan.Writes) {
                document.Write(w.Offset, w.Bytes);
              }
            }
            if (result != nullptr) {
              *result = std::move(plan);
            }
          },
          core::CharSource::Image};
}

Edit ImportEdit(fonts::GlyphSet set, std::vector<fonts::GlyphRecord> records) {
  return {"Import glyphs",
          [set = std::move(set), records = std::move(records)](core::EditorState&, core::Document& document) {
            WriteSetGlyphs(document, set, records);
          },
          core::CharSource::Image};
}

Edit RestyleEdit(std::vector<SetRecords> sets) {
  // The sets are written in the planned order, so a later set over the same bytes would win.
  return {"Restyle all fonts",
          [sets = std::move(sets)](core::EditorState&, core::Document& document) {
            for (const SetRecords& set : sets) {
              WriteSetGlyphs(document, set.Set, set.Records);
            }
          },
          core::CharSource::Image};
}

core::StepEffect ApplyEdit(core::EditorState& state, core::Document& document, const Edit& edit) {
  // The label, body and source pass through unchanged, and the StepEffect is ApplyStep's.
  return core::ApplyStep(state, document, edit.Label, edit.Run, edit.Source);
}

} // namespace karvel::files
