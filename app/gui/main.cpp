#include "ui/MainWindow.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Karvel");
  QApplication::setFont(QFont("DejaVu Sans", 8));

  karvel::ui::StartupOptions options;
  options.AppDir = QDir::currentPath();
  options.Arguments = QApplication::arguments().mid(1);
  options.ProgramVersion = KARVEL_PROGRAM_VERSION;
  karvel::ui::MainWindow window(options);
  window.show();
  return QApplication::exec();
}
