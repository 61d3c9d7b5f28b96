#pragma once
// What the block bar and the Block menu do: hexadecimal entry in the two marker fields,
// the "<", ">" and "Reset" buttons, the "Block" label that saves the block, Paste block and
// True Char Map. The bar only shows the markers; this turns its events into block commands.

#include <QObject>

class QLineEdit;

namespace karvel::ui {

class BlockBar;
class EditorSession;
class MainWindowActions;
class UserDialogs;

class BlockBarController : public QObject {
  Q_OBJECT
public:
  BlockBarController(EditorSession& session, BlockBar& bar, const MainWindowActions& actions,
                     UserDialogs& dialogs, QObject* parent);

  void MarkBlockStart();
  void MarkBlockEnd();
  void ResetBlock();
  void PasteBlock();
  void RestoreTrueCharMap();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // Enter in a marker field: the marker takes the address when it lies inside the image.
  void EnterMarker(QLineEdit* field);
  // After the buttons: the code labels no longer fit the markers.
  void MarkersMoved();

  EditorSession& session_;
  BlockBar& bar_;
  const MainWindowActions& actions_;
  UserDialogs& dialogs_;
};

} // namespace karvel::ui
