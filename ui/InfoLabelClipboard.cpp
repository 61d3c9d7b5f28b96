/*
 * Gives the info label a context-menu copy command and a double-click shortcut, both putting the
 * clipboard text of the session's current firmware identification on the system clipboard. The
 * helper is parented to the label, so Qt deletes it with the label.
 */
#include "ui/InfoLabelClipboard.h"

#include "firmware/IdentifyFirmware.h"
#include "ui/EditorSession.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>

namespace karvel::ui {

InfoLabelClipboard::InfoLabelClipboard(EditorSession& session, QLabel& label)
    : QObject(&label), session_(session), copy_(new QAction(tr("Copy to clipboard"), &label)) {
  copy_->setObjectName("copyInfoAction");
  label.setContextMenuPolicy(Qt::ActionsContextMenu);
  label.addAction(copy_);
  label.installEventFilter(this);
  connect(copy_, &QAction::triggered, this, &InfoLabelClipboard::CopyFirmwareSummary);
}

void InfoLabelClipboard::CopyFirmwareSummary() {
  const std::string text = firmware::ClipboardText(session_.Analysis().Id);
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

// Consumes double clicks by returning true, so the label itself never sees them; every other event
// goes on to the default filter.
bool InfoLabelClipboard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    CopyFirmwareSummary();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

} // namespace karvel::ui
