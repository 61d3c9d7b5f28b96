// The block bar and the Block menu in the window: marker entry, the "<", ">" and "Reset"
// buttons with the count label, Paste block and True Char Map.

#include "tests/support/TempDir.h"
#include "tests/ui/FakeDialogs.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowActions.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <numeric>

using karvel::testing::FakeDialogs;
using karvel::testing::TempDir;
using karvel::ui::MainWindow;

namespace {

// dir is declared first, so its folder exists when window is built from its path, and window is
// destroyed before dir removes the folder.
struct Window {
  Window()
      : dialogs(std::make_shared<FakeDialogs>()),
        window({QString::fromStdString(dir.Path().string()), {}, "5.3.3.225", dialogs}) {
    // Shown so that isVisible reflects the label's own state.
    window.show();
  }
  karvel::core::EditorState& State() { return window.Session().State(); }
  // Looks up a child by object name; the tests rely on each name used being present.
  template <typename T> T* Find(const char* name) { return window.findChild<T*>(name); }
  void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
  // Clears the field, types into it and presses Return, as a user enters an address.
  void Enter(const char* field, const QString& typed) {
    auto* edit = Find<QLineEdit>(field);
    edit->clear();
    edit->setFocus();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
  }

  TempDir dir;
  std::shared_ptr<FakeDialogs> dialogs;
  MainWindow window;
};

} // namespace

class BlockBarTest : public QObject {
  Q_OBJECT
private slots:
  void StartAndEndOnOneCharacterCountOneAndResetKeepsTheLabel();
  void TypedMarkerMovesTheMarkerButNotTheCount();
  void PasteBlockCopiesToTheCurrentCharacterOrSaysWhyNot();
  void TrueCharMapBlanksColumnsRightOfTheStoredWidth();
};

void BlockBarTest::StartAndEndOnOneCharacterCountOneAndResetKeepsTheLabel() {
  Window w;
  auto* label = w.Find<QLabel>("blockCharCount");
  QVERIFY(!label->isVisible());
  w.State().CurOffset = 0x1A; // the third character of 8 x 12
  w.Click("blockStartButton");
  w.Click("blockEndButton");
  QCOMPARE(w.State().BlockStart, 0x1A);
  // A 13-byte 8 x 12 record from 0x1A ends at 0x1A + 12 = 0x26, so the block holds one character.
  QCOMPARE(w.State().BlockEnd, 0x26);
  QCOMPARE(w.Find<QLineEdit>("blockStartEdit")->text(), QString("0000001A"));
  QCOMPARE(w.Find<QLineEdit>("blockEndEdit")->text(), QString("00000026"));
  QCOMPARE(label->text(), QString(" Chars : 1  (01)"));
  QVERIFY(label->isVisible());

  w.Click("blockResetButton");
  QCOMPARE(w.Find<QLineEdit>("blockStartEdit")->text(), QString("00000000"));
  // Reset spans the whole image: 0 to 0x83F, the last byte of the 0x840-byte image; the label
  // keeps only its caption.
  QCOMPARE(w.Find<QLineEdit>("blockEndEdit")->text(), QString("0000083F"));
  QCOMPARE(label->text(), QString(" Chars : "));
  QVERIFY(label->isVisible());

  // An end before the start counts nothing and hides the label.
  w.State().CurOffset = 0x1A;
  w.Click("blockStartButton");
  w.State().CurOffset = 0;
  w.Click("blockEndButton");
  // The end marker at 0 lies before the start at 0x1A.
  QVERIFY(!label->isVisible());
}

void BlockBarTest::TypedMarkerMovesTheMarkerButNotTheCount() {
  Window w;
  w.State().PageStart = 0x1A0;
  w.State().CurOffset = 0x1AD;
  const QString countBefore = w.Find<QLabel>("blockCharCount")->text();

  w.Enter("blockEndEdit", "000000ff");
  QCOMPARE(w.State().BlockEnd, 0xFF);
  QCOMPARE(w.Find<QLineEdit>("blockEndEdit")->text(), QString("000000FF"));
  // The current offset ends at PageStart 0x1A0, not at the 0x1AD it was before the typed marker.
  QCOMPARE(w.State().CurOffset, 0x1A0);
  QCOMPARE(w.Find<QLabel>("blockCharCount")->text(), countBefore);

  // An address outside the image leaves the marker and shows it again.
  w.Enter("blockStartEdit", "00000840");
  // 0x840 is one past the image's last byte.
  QCOMPARE(w.State().BlockStart, 0);
  QCOMPARE(w.Find<QLineEdit>("blockStartEdit")->text(), QString("00000000"));
  QVERIFY(w.dialogs->errors.isEmpty());

  // Untyped positions make no number: a message, and nothing changes.
  w.Enter("blockStartEdit", "12");
  // "12" gives one error message and leaves the start marker at 0.
  QCOMPARE(w.dialogs->errors.size(), 1);
  QCOMPARE(w.State().BlockStart, 0);
}

void BlockBarTest::PasteBlockCopiesToTheCurrentCharacterOrSaysWhyNot() {
  Window w;
  auto& state = w.State();
  // Thirteen bytes 1..13, one 8 x 12 record.
  std::vector<std::uint8_t> glyph(13);
  std::iota(glyph.begin(), glyph.end(), std::uint8_t{1});
  w.window.Session().Apply("Edit",
                           [&](karvel::core::EditorState&, karvel::core::Document& d) { d.Write(0, glyph); });
  state.BlockStart = 0;
  state.BlockEnd = 12;
  state.CurOffset = 6; // overlapping: the destination starts inside the block

  w.window.Actions().PasteBlock->trigger();
  const auto pasted = w.window.Session().Document().Content().Slice(6, 13);
  // Bytes 6..18 equal the original bytes 0..12, so the overlap did not smear the copy.
  QCOMPARE(std::vector<std::uint8_t>(pasted.begin(), pasted.end()), glyph);
  QCOMPARE(state.CurOffset, 6);
  QVERIFY(w.dialogs->infos.isEmpty());

  // The block would run past the image end from the last byte: refused, image unchanged.
  state.CurOffset = state.ImageSize - 1;
  const std::vector<std::uint8_t> before(w.window.Session().Document().Content().Bytes().begin(),
                                         w.window.Session().Document().Content().Bytes().end());
  w.window.Actions().PasteBlock->trigger();
  QCOMPARE(w.dialogs->infos.size(), 1);
  // Every byte is compared with the copy taken before the refused paste.
  QVERIFY(std::equal(before.begin(), before.end(), w.window.Session().Document().Content().Bytes().begin()));
}

void BlockBarTest::TrueCharMapBlanksColumnsRightOfTheStoredWidth() {
  Window w;
  auto& state = w.State();
  state.PageStart = 0x1A;
  state.CurOffset = 0x27;
  std::vector<std::uint8_t> glyph(13, 0xFF);
  glyph[0] = 3; // stored width: three pixels
  w.window.Session().Apply(
      "Edit", [&](karvel::core::EditorState&, karvel::core::Document& d) { d.Write(0x1A, glyph); });

  w.window.Actions().TrueCharMap->trigger();

  QCOMPARE(w.window.Session().Document().Content().ByteAt(0x1A), std::uint8_t{3});
  for (int row = 1; row <= 12; ++row) {
    // Width 3 keeps columns 0..2 of each 0xFF row: 0xE0; columns 3..7 are blanked.
    QCOMPARE(w.window.Session().Document().Content().ByteAt(0x1A + row), std::uint8_t{0xE0});
  }
  // The current offset returns to PageStart 0x1A.
  QCOMPARE(state.CurOffset, 0x1A);
  QVERIFY(state.Flags.AcwCalculation); // the flags come back as they were
}

QTEST_MAIN(BlockBarTest)
#include "BlockBarTest.moc"
