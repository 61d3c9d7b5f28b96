#pragma once
// Options > Language: the window's four languages by their own names, the one of this run
// ticked. A choice is stored in krv.ini at once and takes effect at the next start.

#include <QObject>

#include <string>

class QMenu;
class QWidget;

namespace karvel::ui {

class EditorSession;
class UserDialogs;

class LanguageMenu : public QObject {
  Q_OBJECT
public:
  // running: the code of the language the window speaks now.
  LanguageMenu(EditorSession& session, UserDialogs& dialogs, const std::string& running, QWidget* parent);

  QMenu* Menu() const { return menu_; }

private:
  void Choose(const std::string& code);

  EditorSession& session_;
  UserDialogs& dialogs_;
  std::string running_;
  std::string ticked_; // the stored choice, or the running language before any
  QMenu* menu_;
};

} // namespace karvel::ui
