// The real file dialogs and message boxes behind UserDialogs: what they preset and what an
// accepted dialog gives back. Each dialog is answered from a timer once it is up.

#include "tests/support/TempDir.h"
#include "ui/UserDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

using karvel::testing::TempDir;
using karvel::ui::FileDialogRequest;
using karvel::ui::QtUserDialogs;

namespace {

// Runs answer on the modal dialog as soon as it shows.
template <typename Dialog> void WhenShown(std::function<void(Dialog&)> answer) {
  // The zero-delay timer fires inside the event loop that the modal dialog starts once SaveFile or
  // Confirm opens it. Until a widget of the wanted type is the active modal one, each firing
  // schedules another, so answer waits for the dialog to be up.
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      WhenShown<Dialog>(answer);
      return;
    }
    answer(*dialog);
  });
}

} // namespace

class FileDialogsTest : public QObject {
  Q_OBJECT
private slots:
  void QtFilterTurnsDescriptionPatternPairsIntoQtFilters();
  void SaveDialogPresetsNameTypeAndSuffix();
  void ConfirmIsOkOrCancel();
};

void FileDialogsTest::QtFilterTurnsDescriptionPatternPairsIntoQtFilters() {
  QCOMPARE(karvel::ui::QtFilter("binary file|*.bin|flash file|*.fls"),
           QString("binary file (*.bin);;flash file (*.fls)"));
  QCOMPARE(karvel::ui::QtFilter("binary and flash files|*.bin;*.fls|all files|*.*"),
           QString("binary and flash files (*.bin *.fls);;all files (*.*)"));
}

void FileDialogsTest::SaveDialogPresetsNameTypeAndSuffix() {
  TempDir dir;
  QWidget parent;
  QtUserDialogs dialogs(&parent);
  // The last field, 2, counts filters from 1, so it preselects "flash file (*.fls)". The directory
  // is the temporary folder and the proposed name is "fw".
  FileDialogRequest request{"Save binary file",
                            "binary file|*.bin|flash file|*.fls",
                            "bin",
                            QString::fromStdString(dir.Path().string()),
                            "fw",
                            2};
  QString title;
  QString filter;
  WhenShown<QFileDialog>([&](QFileDialog& dialog) {
    title = dialog.windowTitle();
    filter = dialog.selectedNameFilter();
    // Accepting takes the preset name as typed. The default suffix "bin" is added even though the
    // *.fls filter is the selected one.
    QMetaObject::invokeMethod(&dialog, "accept");
  });
  const auto choice = dialogs.SaveFile(request);
  QVERIFY(choice.has_value());
  QCOMPARE(title, QString("Save binary file"));
  QCOMPARE(filter, QString("flash file (*.fls)"));
  QCOMPARE(choice->FilterIndex, 2);
  // The typed name gets the default extension.
  QCOMPARE(choice->Path, QString::fromStdString((dir / "fw.bin").string()));

  // A rejected dialog gives no choice at all, not an empty path.
  WhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
  QVERIFY(!dialogs.SaveFile(request).has_value());
}

void FileDialogsTest::ConfirmIsOkOrCancel() {
  QWidget parent;
  QtUserDialogs dialogs(&parent);
  QString text;
  WhenShown<QMessageBox>([&](QMessageBox& box) {
    text = box.text();
    box.button(QMessageBox::Ok)->click();
  });
  // The "\r\n" pairs reach the box as "\n", as the next check shows. Ok answers true and Cancel
  // answers false.
  QVERIFY(dialogs.Confirm("Save \"Cyrillic\" fonts in :\r\n\r\n/x/fonts/Cyrillic"));
  QCOMPARE(text, QString("Save \"Cyrillic\" fonts in :\n\n/x/fonts/Cyrillic"));
  WhenShown<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Cancel)->click(); });
  QVERIFY(!dialogs.Confirm("?"));
}

QTEST_MAIN(FileDialogsTest)
#include "FileDialogsTest.moc"
