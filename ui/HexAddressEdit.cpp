#include "ui/HexAddressEdit.h"

#include "core/AddressEntry.h"
#include "core/NumberText.h"
#include "ui/EditorSession.h"

#include <QKeyEvent>

namespace karvel::ui {

HexAddressEdit::HexAddressEdit(EditorSession& session, QWidget* parent)
    : QLineEdit(parent), session_(session) {
  setObjectName("addressEdit");
  setToolTip(tr("Enter hex address"));
  setFixedSize(kSize);
  // Eight optional hexadecimal characters in upper case; untyped positions stay blank.
  setInputMask(">hhhhhhhh");
  setText("00000000");
  connect(&session_, &EditorSession::currentCharShown, this, &HexAddressEdit::ShowOffset);
}

void HexAddressEdit::keyPressEvent(QKeyEvent* event) {
  // Only typed characters are filtered: editing keys such as Delete may carry a non-printing
  // text of their own and must keep working.
  const QString text = event->text();
  if (!text.isEmpty() && text.front().isPrint() && !core::MaskKeyAllowed(text.front().unicode())) {
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Enter();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void HexAddressEdit::ShowOffset() {
  setText(QString::fromStdString(core::Hex8(static_cast<std::uint32_t>(session_.State().CurOffset))));
}

void HexAddressEdit::Enter() {
  // The shown text keeps the blanks of untyped positions, which text() would drop.
  std::string entered = displayText().toStdString();
  switch (core::EnterAddress(session_.State(), entered)) {
  case core::AddressEntryResult::Padded:
    setText(QString::fromStdString(entered));
    break;
  case core::AddressEntryResult::Jumped:
  case core::AddressEntryResult::Refused:
    session_.ShowCurrentChar();
    break;
  case core::AddressEntryResult::Ignored:
  case core::AddressEntryResult::Unparsed:
    break;
  }
}

} // namespace karvel::ui
