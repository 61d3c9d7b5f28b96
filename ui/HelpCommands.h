#pragma once
// The Help menu: History shows the change history in the second window; File format and
// Help open their documents with the desktop's default handler. Documents are looked up in
// the user's language, then in English; a missing one does nothing.

#include <QObject>

#include <string>

namespace karvel::ui {

class AboutBox;
class EditorSession;

class HelpCommands : public QObject {
  Q_OBJECT
public:
  HelpCommands(EditorSession& session, AboutBox& about, QObject* parent);

  void AboutClick();
  void Fileformat1Click();
  void HelpClick();

  // "eng", "rus", "ger" or "gre" from the desktop's language.
  static std::string UiLanguage();

private:
  EditorSession& session_;
  AboutBox& about_;
};

} // namespace karvel::ui
