/*
 * Wires the five script actions, the right click on the character-set table and the Save Fonts
 * button to their fonts commands, each run on a FontContext made fresh from the EditorSession.
 * Press compares the editor's position before and after a script switch to choose between decoding
 * the current character anew and a plain redraw, so an editor that did not move keeps edits not
 * yet written. SaveFonts plans the export first and exports only after the user accepts the
 * planned question, and failures end in an error dialog from UserDialogs.
 */
#include "ui/ScriptToolButtons.h"

#include "fonts/FontExport.h"
#include "fonts/ScriptButtons.h"
#include "fonts/ScriptSwitches.h"
#include "ui/CharSetTableView.h"
#include "ui/EditorSession.h"
#include "ui/MainWindowActions.h"
#include "ui/UserDialogs.h"

#include <QAction>
#include <QPushButton>

#include <tuple>

namespace karvel::ui {

namespace {

// Where the editor stands: a command that moves it must decode the character anew, one that
// does not must leave the pixel matrix (and any edit not yet written) alone.
auto Position(const core::EditorState& state) {
  return std::tuple(state.PageStart, state.CurOffset, state.CharWidth, state.CharHeight);
}

} // namespace

ScriptToolButtons::ScriptToolButtons(EditorSession& session, const MainWindowActions& actions,
                                     CharSetTableView& sets, QPushButton& saveFonts, UserDialogs& dialogs,
                                     QObject* parent)
    : QObject(parent), session_(session), dialogs_(dialogs) {
  // Each action is paired with a plain function pointer to its command, so each connection below
  // can keep its own copy of the pointer.
  const std::pair<QAction*, ScriptSwitch> buttons[] = {{actions.Cyrillic, &fonts::SwitchToCyrillic},
                                                       {actions.Greek, &fonts::SwitchToGreek},
                                                       {actions.Icons, &fonts::SwitchToIcons},
                                                       {actions.Numbers, &fonts::SwitchToNumbers},
                                                       {actions.English, &fonts::SwitchToEnglish}};
  for (const auto& [action, command] : buttons) {
    // The init-capture copies the pointer out of the loop's binding, so the lambda holds its own
    // command after construction ends.
    connect(action, &QAction::triggered, this, [this, command = command] { Press(command); });
  }
  connect(&sets, &CharSetTableView::setRightClicked, this, &ScriptToolButtons::FollowSelectedSet);
  connect(&saveFonts, &QPushButton::clicked, this, &ScriptToolButtons::SaveFonts);
}

void ScriptToolButtons::Press(ScriptSwitch command) {
  // Taken before the command runs: if the page start, offset or character size changes, the canvas
  // must decode the new character.
  const auto before = Position(session_.State());
  fonts::FontContext ctx = session_.MakeFontContext();
  const firmware::RecordResult result = command(ctx, session_.Analysis());
  // The redraw below runs whether or not the command succeeded.
  if (!result.ok) {
    dialogs_.Error(QString::fromStdString(result.error));
  }
  if (Position(session_.State()) != before) {
    session_.ShowCurrentChar();
  } else {
    session_.RedrawAll();
  }
}

void ScriptToolButtons::FollowSelectedSet() {
  fonts::FontContext ctx = session_.MakeFontContext();
  fonts::FollowSelectedSet(ctx);
  // Only a redraw follows; the character on the canvas is not decoded anew.
  session_.RedrawAll();
}

void ScriptToolButtons::SaveFonts() {
  const fonts::FontContext ctx = session_.MakeFontContext();
  // The plan chooses between doing nothing, showing a message only, or asking a question whose
  // acceptance exports step.Request.
  const fonts::SaveFontStep step = fonts::PlanFontExport(ctx);
  switch (step.action) {
  case fonts::SaveFontStep::Action::Nothing:
    return;
  case fonts::SaveFontStep::Action::Message:
    dialogs_.Inform(QString::fromStdString(step.Text));
    return;
  case fonts::SaveFontStep::Action::Confirm:
    break;
  }
  // Only the Confirm case reaches here; Cancel ends without exporting.
  if (!dialogs_.Confirm(QString::fromStdString(step.Text))) {
    return;
  }
  const fonts::ExportResult result = fonts::ExportFonts(ctx, step.Request);
  if (!result.ok) {
    dialogs_.Error(QString::fromStdString(result.Message));
  } else if (!result.Message.empty()) {
    dialogs_.Inform(QString::fromStdString(result.Message));
  }
}

} // namespace karvel::ui
