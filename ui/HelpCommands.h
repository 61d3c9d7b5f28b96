#pragma once
// The Help menu: History shows the change history in the second window; File format and
// Help open their documents with the desktop's default handler. Documents are looked up in
// the window's language, then in English; a missing one does nothing.

#include <QObject>

#include <string>

namespace karvel::ui {

class AboutBox;
class EditorSession;

class HelpCommands : public QObject {
  Q_OBJECT
public:
  // language: the code of the window's language, "eng", "rus", "ger" or "gre".
  HelpCommands(EditorSession& session, AboutBox& about, const std::string& language, QObject* parent);

  void AboutClick();
  void Fileformat1Click();
  void HelpClick();

private:
  EditorSession& session_;
  AboutBox& about_;
  std::string language_;
};

} // namespace karvel::ui
