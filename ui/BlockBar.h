#pragma once
// The block bar below the editor: the "Block" label that saves the block, the two marker
// fields with their buttons, the reset button, the character count and, at the right, the
// progress bar of a long image read. The markers' commands come with block editing.

#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace karvel::ui {

class EditorSession;

class BlockBar : public QWidget {
  Q_OBJECT
public:
  static constexpr QSize kSize{747, 26};

  BlockBar(EditorSession& session, QWidget* parent);

  // The window side of a session reset: the progress bar at 0 and hidden.
  void Reset();

  QLineEdit* StartField() const { return startField_; }
  QLineEdit* EndField() const { return endField_; }
  QLabel* CharLabel() const { return charLabel_; }
  QProgressBar* Progress() const { return fileProgress_; }

private:
  // The marker fields (8 hexadecimal digits each) and the count label, after every redraw.
  void ShowMarkers();

  EditorSession& session_;
  QLineEdit* startField_;
  QLineEdit* endField_;
  QLabel* charLabel_;
  QProgressBar* fileProgress_;
};

} // namespace karvel::ui
