#include "firmware/ProgramInfo.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Karvel");
  QApplication::setFont(QFont("DejaVu Sans", 8));

  karvel::ui::StartupOptions options;
  // The settings file and the companion folders are looked up where the program was started.
  options.AppDir = QDir::currentPath();
  options.Arguments = QApplication::arguments().mid(1);
  options.ProgramVersion = QString::fromStdString(karvel::firmware::ProgramVersion());
  karvel::ui::MainWindow window(options);
  window.show();
  return QApplication::exec();
}
