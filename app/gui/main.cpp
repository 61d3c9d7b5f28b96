#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Karvel");
  QLabel placeholder("Karvel");
  placeholder.show();
  return QApplication::exec();
}
