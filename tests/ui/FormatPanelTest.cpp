// The format controls: presets, spin edits, the flags list and the font buttons, driven
// through their widgets and read back from the editor state and the widgets.

#include "ui/FormatPanel.h"
#include "core/Color.h"
#include "core/SessionReset.h"
#include "ui/EditActions.h"
#include "ui/EditorSession.h"
#include "ui/GlyphCanvas.h"
#include "ui/WidthPanel.h"
#include "views/CanvasGeometry.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using karvel::ui::EditorSession;
using karvel::ui::FormatPanel;

namespace {

// Presses a spin box's up arrow as the user would, by keyboard.
void StepUp(QSpinBox* spin) {
  spin->setFocus();
  QTest::keyClick(spin, Qt::Key_Up);
}

} // namespace

class FormatPanelTest : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();
  void PresetSetsFormatSpinsAndCellSizeWithOneRedraw();
  void SpinArrowsChangeCellSizeAndTypingIsRefused();
  void OutOfRangeFormatsAreBroughtIntoTheMatrix();
  void FontButtonsSelectTheirFontAndMoveTheBoldMark();
  void FlagClickClampsThePageAndRereadsTheCharacter();
  void CheckingAcwShowsTheComputedWidthAtOnce();
  void TrueCharImageHatchesTheInkItHidesUntilAWriteClearsIt();

private:
  std::unique_ptr<EditorSession> session_;
  std::unique_ptr<FormatPanel> panel_;
};

void FormatPanelTest::init() {
  session_ = std::make_unique<EditorSession>();
  session_->ReplaceImage(karvel::core::Image(2112));
  panel_ = std::make_unique<FormatPanel>(*session_, nullptr);
  panel_->SetCharFormat(8, 12);
}

void FormatPanelTest::cleanup() {
  panel_.reset();
  session_.reset();
}

void FormatPanelTest::PresetSetsFormatSpinsAndCellSizeWithOneRedraw() {
  QSignalSpy redraws(session_.get(), &EditorSession::redrawAll);
  QPushButton* big = panel_->Preset(5);
  QCOMPARE(big->text(), QString("16x15"));
  QTest::mouseClick(big, Qt::LeftButton);
  const auto& state = session_->State();
  QCOMPARE(int(state.CharWidth), 16);
  QCOMPARE(int(state.CharHeight), 15);
  QCOMPARE(state.CharSize(), 31);
  QCOMPARE(karvel::views::CanvasCellSize(state), 16);
  QCOMPARE(panel_->WidthSpin()->value(), 16);
  QCOMPARE(panel_->HeightSpin()->value(), 15);
  QCOMPARE(redraws.count(), 1);
  // Showing the preset's format in the spin boxes leaves them answering the user.
  StepUp(panel_->HeightSpin());
  QCOMPARE(int(state.CharHeight), 16);
  QCOMPARE(redraws.count(), 2);

  // Every preset reads its format from its hint, not from its caption.
  const std::array<std::pair<int, int>, 6> formats{
      {{8, 10}, {8, 12}, {16, 10}, {16, 12}, {16, 16}, {16, 15}}};
  for (int i = 0; i < 6; ++i) {
    QTest::mouseClick(panel_->Preset(i), Qt::LeftButton);
    QCOMPARE(std::pair(int(state.CharWidth), int(state.CharHeight)), formats[static_cast<std::size_t>(i)]);
  }
}

void FormatPanelTest::SpinArrowsChangeCellSizeAndTypingIsRefused() {
  auto& state = session_->State();
  panel_->SetCharFormat(16, 17);
  QCOMPARE(karvel::views::CanvasCellSize(state), 16);
  QSignalSpy redraws(session_.get(), &EditorSession::redrawAll);
  StepUp(panel_->HeightSpin());
  QCOMPARE(int(state.CharHeight), 18);
  QCOMPARE(karvel::views::CanvasCellSize(state), 8);
  QCOMPARE(redraws.count(), 1);

  panel_->SetCharFormat(32, 12);
  QCOMPARE(karvel::views::CanvasCellSize(state), 8);
  StepUp(panel_->WidthSpin());
  QCOMPARE(int(state.CharWidth), 40);
  QCOMPARE(karvel::views::CanvasCellSize(state), 6);

  QTest::keyClicks(panel_->WidthSpin(), "16");
  QCOMPARE(panel_->WidthSpin()->value(), 40);
  QCOMPARE(int(state.CharWidth), 40);
}

void FormatPanelTest::OutOfRangeFormatsAreBroughtIntoTheMatrix() {
  struct Case {
    int width, height, expectWidth, expectHeight;
  };
  const auto& state = session_->State();
  for (const Case& c : {Case{12, 16, 8, 16}, Case{0, 1, 8, 2}, Case{64, 60, 56, 48}, Case{56, 35, 56, 35}}) {
    panel_->SetCharFormat(c.width, c.height);
    QCOMPARE(int(state.CharWidth), c.expectWidth);
    QCOMPARE(int(state.CharHeight), c.expectHeight);
  }
}

void FormatPanelTest::FontButtonsSelectTheirFontAndMoveTheBoldMark() {
  auto& state = session_->State();
  state.FontButtons[1] = {"A", "font one", 0x100, 8, 12};
  state.FontButtons[3] = {"C", "font three", 0x300, 16, 16};
  session_->RedrawAll();
  QCOMPARE(panel_->FontButton(1)->text(), QString("A"));
  QCOMPARE(panel_->FontButton(3)->toolTip(), QString("font three"));

  QSignalSpy redraws(session_.get(), &EditorSession::redrawAll);
  QTest::mouseClick(panel_->FontButton(1), Qt::LeftButton);
  QCOMPARE(redraws.count(), 1);
  QCOMPARE(int(state.FontSlot), 1);
  QVERIFY(panel_->FontButton(1)->font().bold());

  QTest::mouseClick(panel_->FontButton(3), Qt::LeftButton);
  QCOMPARE(int(state.FontSlot), 3);
  QCOMPARE(state.PageStart, 0x300);
  QCOMPARE(state.CurOffset, 0x300);
  QCOMPARE(std::pair(int(state.CharWidth), int(state.CharHeight)), std::pair(16, 16));
  QVERIFY(!panel_->FontButton(1)->font().bold());
  QVERIFY(panel_->FontButton(3)->font().bold());

  // A button without a font changes nothing, not even the bold mark.
  redraws.clear();
  QTest::mouseClick(panel_->FontButton(2), Qt::LeftButton);
  QCOMPARE(redraws.count(), 0);
  QCOMPARE(int(state.FontSlot), 3);
  QVERIFY(panel_->FontButton(3)->font().bold());
}

void FormatPanelTest::FlagClickClampsThePageAndRereadsTheCharacter() {
  auto& state = session_->State();
  // Without "ACW calculation" row 0 shows the stored width byte rather than the computed one.
  state.Flags.AcwCalculation = false;
  // A page start left near the end by a format change is pulled back by a flag click.
  state.PageStart = 2000;
  panel_->SetCharFormat(8, 12);
  QCOMPARE(state.PageStart, 2000);
  session_->Apply(
      "Edit", [&](karvel::core::EditorState&, karvel::core::Document& d) { d.WriteByte(2112 - 416, 0x05); });

  QListWidgetItem* trueImage = panel_->Flags()->item(0);
  QCOMPARE(trueImage->text(), QString("True Char Image"));
  trueImage->setCheckState(Qt::Checked);
  QVERIFY(state.Flags.TrueCharImage);
  QCOMPARE(state.PageStart, 2112 - 416);
  QCOMPARE(state.CurOffset, 2112 - 416);
  // The character was read again: its width byte 5 is in row 0.
  QCOMPARE(int(state.WorkingGlyph[5][0]), 1);
  QCOMPARE(int(state.WorkingGlyph[7][0]), 1);
  QCOMPARE(int(state.WorkingGlyph[6][0]), 0);
}

void FormatPanelTest::CheckingAcwShowsTheComputedWidthAtOnce() {
  auto& state = session_->State();
  karvel::ui::GlyphCanvas canvas(*session_, nullptr);
  QListWidgetItem* acw = panel_->Flags()->item(2);
  acw->setCheckState(Qt::Unchecked);
  QVERIFY(!state.Flags.AcwCalculation);
  // One pixel in column 9 of glyph row 1 of a 16-wide character at offset 0.
  session_->Apply("Edit",
                  [&](karvel::core::EditorState&, karvel::core::Document& d) { d.WriteByte(2, 0x40); });
  panel_->SetCharFormat(16, 12);

  acw->setCheckState(Qt::Checked);
  QVERIFY(state.Flags.AcwCalculation);
  // Row 0 now holds the computed width 10 (00001010): red for the set bits, grey otherwise.
  constexpr karvel::core::Color kRed = 0x0000FF;
  constexpr karvel::core::Color kGrey = 0x808080;
  for (int column = 0; column < 8; ++column) {
    const bool set = column == 4 || column == 6;
    QCOMPARE(canvas.Picture().Pixel(column * 16 + 8, 8), set ? kRed : kGrey);
  }
}

// The first glyph stored with the width byte 3 and row 1 inked in columns 0..3: "True Char
// Image" reads it without column 3, which the canvas hatches and the width group counts until
// a write stores paper there.
void FormatPanelTest::TrueCharImageHatchesTheInkItHidesUntilAWriteClearsIt() {
  auto& state = session_->State();
  karvel::ui::GlyphCanvas canvas(*session_, nullptr);
  karvel::ui::WidthPanel width(*session_, nullptr);
  karvel::ui::EditActions commands(*session_, nullptr);
  state.Flags.AcwCalculation = false; // the stored width byte stays as it is
  session_->Apply("Edit", [](karvel::core::EditorState&, karvel::core::Document& d) {
    d.WriteByte(0, 3);
    d.WriteByte(1, 0xF0);
  });
  session_->ShowCurrentChar();
  // A point of the hatch's lines in cell (c, 1), and one between them.
  const auto line = [&](int c) { return canvas.grab().toImage().pixelColor(c * 16 + 4, 20); };
  const auto between = [&](int c) { return canvas.grab().toImage().pixelColor(c * 16 + 5, 20); };
  const QColor hatch(0xFF, 0x80, 0x80);
  const QColor paper(0xC0, 0xC0, 0xC0);
  QCOMPARE(line(3), QColor(0, 0, 0));
  QVERIFY(width.toolTip().isEmpty());

  panel_->Flags()->item(0)->setCheckState(Qt::Checked);
  QVERIFY(state.Flags.TrueCharImage);
  QCOMPARE(int(state.WorkingGlyph[3][1]), 0);
  QCOMPARE(line(3), hatch);
  QCOMPARE(between(3), paper);
  QCOMPARE(line(4), paper);
  QCOMPARE(line(2), QColor(0, 0, 0));
  QCOMPARE(width.toolTip(), QString("Hatched pixels beyond the width byte that the next write clears: 1"));

  commands.Write->trigger();
  QCOMPARE(session_->Image().ByteAt(1), 0xE0);
  QCOMPARE(line(3), paper);
  QVERIFY(width.toolTip().isEmpty());
}

QTEST_MAIN(FormatPanelTest)
#include "FormatPanelTest.moc"
