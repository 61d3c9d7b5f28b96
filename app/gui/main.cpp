/*
 * Starts the window program. It blocks end signals before Qt starts any threads, sets the
 * application's identity, and chooses the program's folders from where it runs. It then fixes the
 * window language and its translators, and shows the main window, which a later end signal closes
 * without asking.
 */
#include "core/StartupPlace.h"
#include "firmware/ProgramInfo.h"
#include "ui/EndSignals.h"
#include "ui/MainWindow.h"
#include "ui/WindowLanguage.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStandardPaths>

namespace {

// Where the program runs: Qt's standard paths give the user's XDG folders, the system its own.
karvel::core::StartupPlace ThisPlace() {
  karvel::core::StartupPlace place;
  place.StartDir = QDir::currentPath().toStdString();
  place.ExecutableDir = QCoreApplication::applicationDirPath().toStdString();
  place.DataFromExecutable = KARVEL_DATA_FROM_BIN;
  place.Home = QDir::homePath().toStdString();
  place.XdgConfigHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
  place.XdgDataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
  // Read directly from the environment, so it is empty when XDG_STATE_HOME is unset.
  place.XdgStateHome = qEnvironmentVariable("XDG_STATE_HOME").toStdString();
  karvel::core::AddSystemFolders(place);
  return place;
}

} // namespace

int main(int argc, char** argv) {
  // Before the application starts threads, so that none of them takes the signals.
  const int endSignals = karvel::ui::BlockEndSignals();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Karvel");
  QApplication::setDesktopFileName(KARVEL_APP_ID);
  QApplication::setWindowIcon(QIcon(":/karvel/icon.png"));
  QApplication::setFont(QFont("DejaVu Sans", 8));

  karvel::ui::StartupOptions options;
  const karvel::core::StartupPlace place = ThisPlace();
  options.Folders = karvel::core::ChooseAppFolders(place);
  options.RecoveryFolder = karvel::core::ChooseRecoveryFolder(place, options.Folders);
  // The language is fixed for the run: translators are in place before any window exists.
  const karvel::firmware::WindowLanguage& language = karvel::ui::StartupLanguage(options.Folders);
  QStringList translationFolders;
  for (const std::string& folder :
       options.Folders.TranslationFolders(QCoreApplication::applicationDirPath().toStdString())) {
    translationFolders << QString::fromStdString(folder);
  }
  // Kept as a local of main so that the translators stay installed until exec returns.
  const karvel::ui::WindowTranslation translation(language, translationFolders, nullptr);
  options.Language = std::string(language.Code);
  // mid(1) drops the program's own name and keeps only the user's arguments.
  options.Arguments = QApplication::arguments().mid(1);
  options.ProgramVersion = QString::fromStdString(karvel::firmware::ProgramVersion());
  karvel::ui::MainWindow window(options);
  // The watcher receives what BlockEndSignals returned; when an end signal arrives, the window
  // ends through EndWithoutAsking.
  karvel::ui::EndSignalWatcher ending(endSignals);
  QObject::connect(&ending, &karvel::ui::EndSignalWatcher::received, &window,
                   &karvel::ui::MainWindow::EndWithoutAsking);
  window.show();
  return QApplication::exec();
}
