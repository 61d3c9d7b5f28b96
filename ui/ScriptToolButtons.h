#pragma once
// The five script buttons of the tool bar, the right mouse button on the character-set
// table and the "Save Fonts" button: each calls its fonts command, shows what went wrong in
// a message, and redraws the font buttons, labels, tables and the current character.

#include "firmware/FirmwareRecord.h"
#include "fonts/FontContext.h"

#include <QObject>

class QPushButton;

namespace karvel::ui {

class CharSetTableView;
class EditorSession;
class MainWindowActions;
class UserDialogs;

class ScriptToolButtons : public QObject {
  Q_OBJECT
public:
  using ScriptSwitch = firmware::RecordResult (*)(fonts::FontContext&, firmware::Analysis&);

  ScriptToolButtons(EditorSession& session, const MainWindowActions& actions, CharSetTableView& sets,
                    QPushButton& saveFonts, UserDialogs& dialogs, QObject* parent);

  // One of the tool buttons: fonts::SwitchToCyrillic, SwitchToGreek, SwitchToIcons, SwitchToNumbers or
  // SwitchToEnglish.
  void Press(ScriptSwitch command);
  // The right mouse button on charSetTable: the buttons follow the selected set.
  void FollowSelectedSet();
  // "Save Fonts": the message, or the question and then the export.
  void SaveFonts();

private:
  EditorSession& session_;
  UserDialogs& dialogs_;
};

} // namespace karvel::ui
