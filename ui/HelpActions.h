#pragma once
// The Help menu: History shows the change history in the history window; File format and
// Help open their documents with the desktop's default handler. Documents are looked up in
// the window's language, then in English; a missing one is said, with where it was looked for.

#include "firmware/CompanionFiles.h"

#include <QObject>

#include <string>

namespace karvel::ui {

class HistoryWindow;
class EditorSession;
class UserDialogs;

class HelpActions : public QObject {
  Q_OBJECT
public:
  // language: the code of the window's language, "eng", "rus", "ger" or "gre".
  HelpActions(EditorSession& session, HistoryWindow& history, UserDialogs& dialogs,
              const std::string& language, QObject* parent);

  void ShowHistory();
  void ShowFileFormat();
  void ShowHelp();

private:
  void OpenDocument(firmware::HelpDocument document);

  EditorSession& session_;
  HistoryWindow& history_;
  UserDialogs& dialogs_;
  std::string language_;
};

} // namespace karvel::ui
