#include "core/StartupPlace.h"
#include "firmware/ProgramInfo.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStandardPaths>

namespace {

// Where the program keeps its files; Qt's standard paths give the user's folders.
karvel::core::AppFolders StartupFolders() {
  karvel::core::StartupPlace place;
  place.StartDir = QDir::currentPath().toStdString();
  place.ExecutableDir = QCoreApplication::applicationDirPath().toStdString();
  place.DataFromExecutable = KARVEL_DATA_FROM_BIN;
  place.Home = QDir::homePath().toStdString();
  place.XdgConfigHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
  place.XdgDataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
  return karvel::core::ChooseAppFolders(place);
}

} // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Karvel");
  QApplication::setDesktopFileName(KARVEL_APP_ID);
  QApplication::setWindowIcon(QIcon(":/karvel/icon.png"));
  QApplication::setFont(QFont("DejaVu Sans", 8));

  karvel::ui::StartupOptions options;
  options.Folders = StartupFolders();
  options.Arguments = QApplication::arguments().mid(1);
  options.ProgramVersion = QString::fromStdString(karvel::firmware::ProgramVersion());
  karvel::ui::MainWindow window(options);
  window.show();
  return QApplication::exec();
}
