// Navigation driven through the real controls: the step buttons, the shortcut keys of the
// Navigation menu, the address field and the row-address column, with the address texts
// and code labels they leave.

#include "ui/NavigationBar.h"
#include "core/SessionReset.h"
#include "ui/AddressColumn.h"
#include "ui/CodesGroup.h"
#include "ui/EditorSession.h"
#include "ui/HexAddressEdit.h"
#include "ui/MapPanel.h"
#include "ui/NavigationActions.h"
#include "ui/RowAddressGrid.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace karvel::ui;

class NavigationBarTest : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();
  void PagePlusStopsAtTheLastWholePage();
  void ButtonsCarryTheirCaptionsAndHints();
  void ShortcutKeysStepThePage();
  void AddressFieldJumpsOnlyWhereAWholePageFits();
  void AddressFieldPadsBlanksAndDropsOtherKeys();
  void RowAddressClickStartsThePageAtThatRow();
  void StepsOffTheBlockAlignmentClearTheCodes();
  void PositionOfTheLastCharacterOfASetFits();

private:
  void Click(const char* button);
  void TypeAddress(const QString& text);
  QString Shown() const { return column_->AddressEdit().displayText(); }

  EditorSession* session_ = nullptr;
  QWidget* host_ = nullptr;
  AddressColumn* column_ = nullptr;
  MapPanel* map_ = nullptr;
  CodesGroup* codes_ = nullptr;
  NavigationActions* commands_ = nullptr;
};

void NavigationBarTest::init() {
  session_ = new EditorSession;
  host_ = new QWidget;
  host_->resize(500, 450);
  new NavigationBar(*session_, host_);
  column_ = new AddressColumn(*session_, host_);
  column_->move(0, 30);
  map_ = new MapPanel(*session_, host_);
  map_->move(340, 0);
  codes_ = new CodesGroup(*session_, host_);
  codes_->move(100, 330);
  commands_ = new NavigationActions(*session_, host_);
  host_->addActions(commands_->MenuActions());

  auto& state = session_->State();
  session_->ReplaceImage(karvel::core::Image(2112));
  state.BlockStart = 0;
  state.BlockEnd = state.ImageSize - 1;
  session_->ShowCurrentChar();
}

void NavigationBarTest::cleanup() {
  delete host_;
  delete session_;
}

void NavigationBarTest::Click(const char* button) {
  auto* target = host_->findChild<QPushButton*>(button);
  QVERIFY2(target != nullptr, button);
  QTest::mouseClick(target, Qt::LeftButton);
}

void NavigationBarTest::TypeAddress(const QString& text) {
  HexAddressEdit& edit = column_->AddressEdit();
  edit.setFocus();
  edit.setCursorPosition(0);
  QTest::keyClicks(&edit, text);
  QTest::keyClick(&edit, Qt::Key_Return);
}

void NavigationBarTest::PagePlusStopsAtTheLastWholePage() {
  const auto& state = session_->State();
  Click("plusPageButton");
  QCOMPARE(state.PageStart, 416);
  for (int i = 0; i < 5; ++i) {
    Click("plusPageButton");
  }
  QCOMPARE(state.PageStart, 1696);
  QCOMPARE(state.CurOffset, 1696);
  QCOMPARE(Shown(), QString("000006A0"));
  QCOMPARE(map_->PageRangeText(), QString("000006A0 ... 0000083F"));

  Click("minusPageButton");
  Click("minusPageButton");
  Click("minusCharButton");
  QCOMPARE(state.PageStart, 1696 - 832 - 13);
}

void NavigationBarTest::ButtonsCarryTheirCaptionsAndHints() {
  struct Button {
    const char* name;
    const char* caption;
    const char* hint;
  };
  const Button buttons[] = {
      {"minusOneButton", "-", "Decrease offset by 1"},
      {"plusOneButton", "+", "Increase offset by 1"},
      {"minusTwoButton", "-", "Decrease offset by 2"},
      {"plusTwoButton", "+", "Increase offset by 2"},
      {"minusCharButton", "-", "Decrease offset by charsize"},
      {"plusCharButton", "+", "Increase offset by charsize"},
      {"minusPageButton", "-", "Decrease offset by charsize x 32"},
      {"plusPageButton", "+", "Increase offset by charsize x 32"},
  };
  for (const Button& b : buttons) {
    auto* button = host_->findChild<QPushButton*>(b.name);
    QVERIFY2(button != nullptr, b.name);
    QCOMPARE(button->text(), QString(b.caption));
    QCOMPARE(button->toolTip(), QString(b.hint));
  }

  // "- 1" at the start of the image stays there; "+ 2" then "- 1" leave the page at 1.
  Click("minusOneButton");
  QCOMPARE(session_->State().PageStart, 0);
  Click("plusTwoButton");
  Click("minusOneButton");
  QCOMPARE(session_->State().PageStart, 1);
  QCOMPARE(session_->State().CurOffset, 1);
}

void NavigationBarTest::ShortcutKeysStepThePage() {
  host_->show();
  QVERIFY(QTest::qWaitForWindowActive(host_));
  // Keys go to the window, not to the address field which keeps Home and End for itself.
  host_->setFocus();
  const auto& state = session_->State();
  const std::pair<Qt::Key, int> steps[] = {
      {Qt::Key_PageDown, 416}, {Qt::Key_End, 429},  {Qt::Key_Delete, 430},
      {Qt::Key_Insert, 429},   {Qt::Key_Home, 416}, {Qt::Key_PageUp, 0},
  };
  for (const auto& [key, pageStart] : steps) {
    QTest::keyClick(host_, key);
    QCOMPARE(state.PageStart, pageStart);
  }
  QCOMPARE(commands_->MenuActions().size(), 6);
  QCOMPARE(commands_->MenuActions().first()->text(), QString("- 1"));
  QCOMPARE(commands_->MenuActions().last()->text(), QString("+ page"));
}

void NavigationBarTest::AddressFieldJumpsOnlyWhereAWholePageFits() {
  const auto& state = session_->State();
  TypeAddress("0000069F");
  QCOMPARE(state.PageStart, 0x69F);
  QCOMPARE(map_->PageRangeText(), QString("0000069F ... 0000083E"));

  // 6A0 would end the page exactly at the end of the image: refused, the page stays.
  // (The step commands do reach it.)
  Click("minusCharButton");
  TypeAddress("000006A0");
  QCOMPARE(state.PageStart, 0x69F - 13);
  QCOMPARE(Shown(), QString("00000692"));
  Click("plusPageButton");
  QCOMPARE(state.PageStart, 0x6A0);
}

void NavigationBarTest::AddressFieldPadsBlanksAndDropsOtherKeys() {
  HexAddressEdit& edit = column_->AddressEdit();
  edit.setFocus();
  edit.clear();
  QTest::keyClicks(&edit, "1g0x");
  QCOMPARE(Shown(), QString("10      "));
  // Editing keys are no typed characters and keep working, whatever text the platform
  // gives them (Delete comes with DEL on X11).
  edit.setCursorPosition(0);
  QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_Delete, QString(QChar(0x7F)), Qt::NoModifier);
  QCOMPARE(Shown().trimmed(), QString("0"));
  QTest::keyClicks(&edit, "1");
  QTest::keyClick(&edit, Qt::Key_Return);
  QCOMPARE(Shown(), QString("10000000"));
  QCOMPARE(session_->State().PageStart, 0);

  edit.clear();
  QTest::keyClicks(&edit, "3f");
  QTest::keyClick(&edit, Qt::Key_Return);
  QCOMPARE(Shown(), QString("3F000000"));
  // The padded address lies far past the end: the second Enter is refused.
  QTest::keyClick(&edit, Qt::Key_Return);
  QCOMPARE(session_->State().PageStart, 0);
  QCOMPARE(Shown(), QString("00000000"));
}

void NavigationBarTest::RowAddressClickStartsThePageAtThatRow() {
  RowAddressGrid& grid = column_->RowAddresses();
  QCOMPARE(grid.RowText(1), QString("00000001"));
  QCOMPARE(grid.RowText(12), QString("0000000C"));
  QCOMPARE(grid.RowText(13), QString("--  --  --  --"));

  // Only the left button advances.
  for (const Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
    QTest::mouseClick(&grid, other, {}, QPoint(20, 5 * RowAddressGrid::kRowPitch + 7));
    QCOMPARE(session_->State().PageStart, 0);
  }
  QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(20, 5 * RowAddressGrid::kRowPitch + 7));
  QCOMPARE(session_->State().PageStart, 5);
  QCOMPARE(grid.RowText(1), QString("00000006"));
  QCOMPARE(Shown(), QString("00000005"));

  // Dashes below the glyph do nothing.
  QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(20, 14 * RowAddressGrid::kRowPitch + 7));
  QCOMPARE(session_->State().PageStart, 5);
}

// The largest position within a 128-character set shows whole in the window's 8-point face.
void NavigationBarTest::PositionOfTheLastCharacterOfASetFits() {
  auto* charNo = codes_->findChild<QLabel*>("positionValue");
  QVERIFY(charNo != nullptr);
  const QFontMetrics metrics(QFont("DejaVu Sans", 8));
  QVERIFY2(metrics.horizontalAdvance("127  (7F)") <= charNo->width(),
           qPrintable(QString::number(charNo->width())));
  QVERIFY(charNo->geometry().right() < codes_->width());
}

void NavigationBarTest::StepsOffTheBlockAlignmentClearTheCodes() {
  session_->Analysis().Area.FontsFound = true;
  auto& tables = session_->Listing();
  tables.CharSetList.resize(2);
  tables.SetRow = 1;
  tables.SetFirstCode = 0x410;

  Click("plusCharButton");
  QCOMPARE(codes_->Position(), QString("1  (01)"));
  // The address field leaves the labels as they were...
  TypeAddress("00000003");
  QCOMPARE(codes_->Position(), QString("1  (01)"));
  // ...a step to a page off the characters of the block clears them.
  Click("plusOneButton");
  QCOMPARE(codes_->Position(), QString("  "));
  QCOMPARE(codes_->Unicode(), QString("     "));
}

QTEST_MAIN(NavigationBarTest)
#include "NavigationBarTest.moc"
