/*
 * Drives the reference glyph from one checkable action. A click while a reference is shown clears
 * it; otherwise it opens a reference dialog and hands the accepted glyph to the canvas.
 */
#include "ui/ReferenceActions.h"

#include "ui/GlyphCanvas.h"
#include "ui/ReferenceDialog.h"

#include <QAction>

namespace karvel::ui {

ReferenceActions::ReferenceActions(EditorSession& session, GlyphCanvas& canvas, QAction& action,
                                   UserDialogs& dialogs, QWidget* window)
    : QObject(window), session_(session), canvas_(canvas), action_(action), dialogs_(dialogs),
      window_(window) {
  action_.setCheckable(true);
  connect(&action_, &QAction::triggered, this, &ReferenceActions::Toggle);
}

void ReferenceActions::Toggle() {
  if (canvas_.Reference()) {
    canvas_.SetReference(std::nullopt);
    action_.setChecked(false);
    return;
  }
  // Checked only once a glyph is shown.
  action_.setChecked(false);
  auto* dialog = new ReferenceDialog(session_, dialogs_, window_);
  // open() shows the dialog window-modal and returns at once, so Toggle ends before the user
  // chooses.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::accepted, this, [this, dialog] {
    canvas_.SetReference(dialog->Reference());
    // The item is checked only if the accepted dialog actually carried a glyph.
    action_.setChecked(canvas_.Reference().has_value());
  });
  dialog->open();
}

} // namespace karvel::ui
