#pragma once
// The language the window speaks, chosen once at start-up: the one stored in krv.ini, else
// the desktop's. Its translations, the window's own and Qt's for the standard dialogs and
// buttons, are installed into the application for as long as a WindowTranslation lives.

#include "core/AppFolders.h"
#include "firmware/UiLanguage.h"

#include <QObject>
#include <QStringList>

#include <string>

namespace karvel::ui {

// "eng", "rus", "ger" or "gre" from the desktop's language.
std::string SystemLanguage();

// The language for a run of the program in folders.
const firmware::WindowLanguage& StartupLanguage(const core::AppFolders& folders);

class WindowTranslation : public QObject {
  Q_OBJECT
public:
  // The window's translation is the first karvel_XX.qm found in folders. English needs none.
  WindowTranslation(const firmware::WindowLanguage& language, const QStringList& folders, QObject* parent);
  ~WindowTranslation() override;

  // Whether the window's own texts are translated (or English, which needs no translation).
  bool WindowTranslated() const { return windowTranslated_; }

private:
  bool Install(const QString& name, const QStringList& folders);

  bool windowTranslated_ = true;
};

} // namespace karvel::ui
