/*
 * Turns the block bar's events and the Block menu's actions into block commands on the session
 * state. It finds the bar's label and buttons by object name and filters mouse presses on the
 * label and keys in the marker fields. Marker commands change the state through the files layer
 * and then force a full redraw. Paste block and True Char Map run as edits through session_.Apply.
 * A marker entry that is not a number comes back as a status and a message, which the dialogs
 * show.
 */
#include "ui/BlockBarController.h"

#include "core/AddressEntry.h"
#include "files/BlockMarkers.h"
#include "ui/BlockBar.h"
#include "ui/EditorSession.h"
#include "ui/MainWindowActions.h"
#include "ui/UserDialogs.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace karvel::ui {

BlockBarController::BlockBarController(EditorSession& session, BlockBar& bar,
                                       const MainWindowActions& actions, UserDialogs& dialogs,
                                       QObject* parent)
    : QObject(parent), session_(session), bar_(bar), actions_(actions), dialogs_(dialogs) {
  for (QLineEdit* field : {bar_.StartField(), bar_.EndField()}) {
    // Eight hexadecimal characters in upper case, blanks where nothing was typed.
    field->setInputMask(">hhhhhhhh");
    // With this filter installed, Return, Enter and typed characters reach eventFilter before the
    // field sees them.
    field->installEventFilter(this);
  }
  if (auto* label = bar_.findChild<QLabel*>("blockLabel")) {
    label->installEventFilter(this);
  }
  connect(bar_.findChild<QPushButton*>("blockStartButton"), &QPushButton::clicked, this,
          &BlockBarController::MarkBlockStart);
  connect(bar_.findChild<QPushButton*>("blockEndButton"), &QPushButton::clicked, this,
          &BlockBarController::MarkBlockEnd);
  connect(bar_.findChild<QPushButton*>("blockResetButton"), &QPushButton::clicked, this,
          &BlockBarController::ResetBlock);
  connect(actions_.ResetMarkers, &QAction::triggered, this, &BlockBarController::ResetBlock);
  connect(actions_.PasteBlock, &QAction::triggered, this, &BlockBarController::PasteBlock);
  connect(actions_.TrueCharMap, &QAction::triggered, this, &BlockBarController::RestoreTrueCharMap);
}

bool BlockBarController::eventFilter(QObject* watched, QEvent* event) {
  // A left press on the label triggers SaveBlock and is consumed. Presses with other buttons go on
  // to the label.
  if (event->type() == QEvent::MouseButtonPress && watched->objectName() == "blockLabel") {
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      actions_.SaveBlock->trigger();
      return true;
    }
    return false;
  }
  // The label's other events fail this cast and pass through, as does every event in the fields
  // that is not a key press.
  auto* field = qobject_cast<QLineEdit*>(watched);
  if (field == nullptr || event->type() != QEvent::KeyPress) {
    return false;
  }
  auto* key = static_cast<QKeyEvent*>(event);
  // Return and Enter both commit the typed address. The key is consumed so the field does not act
  // on it too.
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    EnterMarker(field);
    return true;
  }
  // Only typed characters are filtered, so that editing keys keep working.
  const QString text = key->text();
  // A printable character that MaskKeyAllowed refuses is swallowed. Keys with no text, or with a
  // non-printable character, always pass.
  return !text.isEmpty() && text.front().isPrint() && !core::MaskKeyAllowed(text.front().unicode());
}

void BlockBarController::EnterMarker(QLineEdit* field) {
  // The shown text keeps the blanks of untyped positions, which make it no number.
  const std::string text = field->displayText().toStdString();
  core::EditorState& state = session_.State();
  // The field pointer decides the marker: the start field sets the block start, any other field
  // sets the block end.
  const files::MarkerEntryResult result =
      field == bar_.StartField() ? files::EnterBlockStart(state, text) : files::EnterBlockEnd(state, text);
  // Only NotANumber ends here, with an error dialog. Every other status goes on to the redraw
  // below.
  if (result.Status == files::MarkerEntryStatus::NotANumber) {
    dialogs_.Error(QString::fromStdString(result.Message));
    return;
  }
  // Rewrites both fields from the markers, so a refused address shows the marker again.
  session_.ShowCurrentChar();
}

void BlockBarController::MarkersMoved() {
  // The codes are forgotten before RedrawAll, so the redraw already sees them cleared.
  session_.ForgetCharCodes();
  session_.RedrawAll();
}

void BlockBarController::MarkBlockStart() {
  files::MarkBlockStart(session_.State());
  MarkersMoved();
}

void BlockBarController::MarkBlockEnd() {
  files::MarkBlockEnd(session_.State());
  MarkersMoved();
}

void BlockBarController::ResetBlock() {
  files::ResetBlock(session_.State());
  MarkersMoved();
}

void BlockBarController::PasteBlock() {
  files::PasteResult result;
  // PasteBlockEdit writes into result through the pointer, so the message can be read only after
  // Apply has run the edit.
  session_.Apply(files::PasteBlockEdit(&result));
  if (!result.Message.empty()) {
    dialogs_.Inform(QString::fromStdString(result.Message));
  }
}

void BlockBarController::RestoreTrueCharMap() {
  session_.Apply(files::TrueCharMapEdit());
}

} // namespace karvel::ui
