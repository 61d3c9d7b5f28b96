#pragma once
// Copy to clipboard on the firmware information label: its context-menu item and a
// double click put the firmware summary and the signature offset on the clipboard as text.

#include <QObject>

class QAction;
class QLabel;

namespace karvel::ui {

class EditorSession;

class InfoLabelClipboard : public QObject {
  Q_OBJECT
public:
  // Adds the context-menu item "Copy to clipboard" to label and listens to its double clicks.
  InfoLabelClipboard(EditorSession& session, QLabel& label);

  QAction* CopyAction() const { return copy_; }
  // Puts the firmware summary and the signature offset on the clipboard.
  void CopyFirmwareSummary();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  EditorSession& session_;
  QAction* copy_;
};

} // namespace karvel::ui
