#include "ui/EditorSession.h"

#include "core/GlyphCodec.h"

namespace karvel::ui {

void EditorSession::ShowCurrentChar() {
  // Address fields and row addresses first, then the character they name is decoded and
  // every region redraws from it.
  emit currentCharShown();
  core::ReadCharImage(state_);
  RedrawAll();
}

firmware::AnalysisContext EditorSession::MakeAnalysisContext() const {
  return firmware::AnalysisContext{state_.AppDir, settings_.F16, formatSetter_};
}

fonts::FontContext EditorSession::MakeFontContext() {
  return fonts::FontContext{state_,
                            analysis_.Area,
                            tables_,
                            analysis_.Id.PlatformFamily,
                            MakeAnalysisContext(),
                            analysis_.Id.PhoneModel,
                            &analysis_.Db};
}

} // namespace karvel::ui
