#include "ui/EditorSession.h"

#include "core/GlyphCodec.h"
#include "core/SessionReset.h"
#include "fonts/CharCodes.h"
#include "views/WindowCaption.h"

namespace karvel::ui {

bool EditorSession::HasUnsavedChanges() const {
  return document_.IsModified() || core::HoldsUnwrittenStrokes(state_, document_);
}

std::string EditorSession::ImageName() const {
  return document_.Path().empty() ? core::BlankFileName(settings_) : document_.Path();
}

QString EditorSession::Caption() const {
  return QString::fromStdString(views::WindowCaption(ImageName(), state_.ImageSize)) + "[*]";
}

void EditorSession::Apply(const std::string& label, const core::StepBody& body, core::CharSource source) {
  EndStroke();
  Show(core::ApplyStep(state_, document_, label, body, source));
}

void EditorSession::BeginStroke(const std::string& label, core::UnchangedStroke unchanged) {
  EndStroke();
  strokeStart_ = core::OpenStroke(state_, document_, label);
  strokeUnchanged_ = unchanged;
}

void EditorSession::Paint(const core::StepBody& paint) {
  if (!strokeStart_) {
    // A paint without a press (the press went to another widget): a stroke of its own.
    BeginStroke();
  }
  paint(state_, document_);
}

void EditorSession::EndStroke() {
  if (!strokeStart_) {
    return;
  }
  const core::CharMatrix before = *strokeStart_;
  strokeStart_.reset();
  // The canvas showed every cell as it was painted; what is left is the history and, for a
  // written stroke, the map.
  const core::StepEffect effect = core::CloseStroke(state_, document_, before, strokeUnchanged_);
  if (!effect.Ranges.empty()) {
    emit imageEdited(effect.Ranges);
    emit bytesChanged(effect.Ranges);
  }
  if (!effect.Restored.empty()) {
    // The image is as it was, so there is nothing to journal; what showed the writes
    // shows the old bytes again.
    emit bytesChanged(effect.Restored);
    emit glyphChanged();
  }
  emit historyChanged();
}

void EditorSession::Undo() {
  EndStroke();
  if (const auto effect = core::UndoStep(state_, document_)) {
    Show(*effect);
  }
}

void EditorSession::Redo() {
  EndStroke();
  if (const auto effect = core::RedoStep(state_, document_)) {
    Show(*effect);
  }
}

void EditorSession::Saved(const std::string& path) {
  document_.MarkSaved();
  document_.SetPath(path);
  emit imageSaved();
  emit historyChanged();
}

void EditorSession::ReplaceImage(const core::StepBody& replace) {
  // A stroke still open belongs to the image that goes.
  strokeStart_.reset();
  document_.CancelStep();
  replace(state_, document_);
  emit imageReplaced();
  emit historyChanged();
}

void EditorSession::ReplaceImage(core::Image image, std::string path) {
  ReplaceImage([&](core::EditorState& state, core::Document& document) {
    core::ReplaceImage(state, document, std::move(image), std::move(path));
  });
}

void EditorSession::Show(const core::StepEffect& effect) {
  if (!effect.Ranges.empty()) {
    emit imageEdited(effect.Ranges);
  }
  if (effect.Moved || effect.GlyphChanged) {
    core::ApplyAutoWidth(state_);
  }
  if (effect.Moved) {
    // Another character, page or format: everything shows the new place.
    emit currentCharShown();
    emit redrawAll();
  } else {
    if (effect.GlyphChanged) {
      emit glyphChanged();
    }
    if (!effect.Ranges.empty()) {
      emit bytesChanged(effect.Ranges);
    }
  }
  emit historyChanged();
}

void EditorSession::RedrawAll() {
  core::ApplyAutoWidth(state_);
  emit redrawAll();
}

void EditorSession::ShowCurrentChar() {
  EndStroke();
  // Address fields and row addresses first, then the character they name is decoded (its
  // unwritten strokes go, as Read always did) and every region redraws from it.
  emit currentCharShown();
  core::EnterCurrentChar(state_, document_);
  RedrawAll();
  emit historyChanged();
}

firmware::AnalysisContext EditorSession::MakeAnalysisContext() const {
  return firmware::AnalysisContext{state_.AppDir, settings_.F16};
}

void EditorSession::ReadCurrentCharCodes() {
  listing_.Codes = fonts::CurrentCharCodes(MakeFontContext());
}

void EditorSession::ForgetCharCodes() {
  listing_.Codes.reset();
}

fonts::FontContext EditorSession::MakeFontContext() {
  return fonts::FontContext{state_,
                            document_.Content(),
                            analysis_.Area,
                            listing_,
                            analysis_.Id.PlatformFamily,
                            MakeAnalysisContext(),
                            analysis_.Id.PhoneModel,
                            &analysis_.Db};
}

} // namespace karvel::ui
