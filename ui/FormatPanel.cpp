/*
 * Builds the format panel's widgets and keeps them in step with the editor state both ways. A spin
 * box, preset, font button or flag tick writes into EditorState through session_ and ends in
 * ShowCurrentChar. The session's redrawAll signal runs ShowState, which copies the state back into
 * the widgets. While code sets the spin boxes, showingFormat_ makes OnSizeChanged ignore the
 * change events, and a signal blocker silences the flags list for the same reason. Each preset
 * carries its size as a four-digit hint property that is parsed when it is clicked.
 */
#include "ui/FormatPanel.h"

#include "core/Navigation.h"
#include "ui/EditorSession.h"
#include "ui/PlainText.h"
#include "views/FontButtonFace.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace karvel::ui {

namespace {

// name becomes the button's object name, caption its text, and hint is stored as the "hint"
// property.
struct PresetSpec {
  const char* name;
  const char* caption;
  const char* hint; // width in the first two digits, height in the last two
};
// The array order is the order of the button rows from top to bottom.
constexpr std::array<PresetSpec, 6> kPresets{{{"preset8x10", "8x10", "0810"},
                                              {"preset8x12", "8x12", "0812"},
                                              {"preset16x10", "16x10", "1610"},
                                              {"preset16x12", "16x12", "1612"},
                                              {"preset16x16", "16x16", "1616"},
                                              {"preset16x15", "16x15", "1615"}}};

constexpr int kButtonsTop = 172; // first row of presets and font buttons
// Rows are 24 pixels apart but buttons are 25 high, so neighbouring buttons overlap by one pixel.
constexpr int kRowStep = 24;

QSpinBox* MakeSpin(QWidget* parent, const char* name, const QString& hint, int low, int high, int step) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(name);
  spin->setToolTip(hint);
  spin->setRange(low, high);
  spin->setSingleStep(step);
  // Arrows only: the text cannot be typed into.
  spin->findChild<QLineEdit*>()->setReadOnly(true);
  return spin;
}

} // namespace

FormatPanel::FormatPanel(EditorSession& session, QWidget* parent) : QWidget(parent), session_(session) {
  setFixedSize(kSize);
  BuildFormatGroup();
  BuildButtons();
  connect(&session_, &EditorSession::redrawAll, this, &FormatPanel::ShowState);
}

void FormatPanel::BuildFormatGroup() {
  auto* group = new QGroupBox(tr("Char format"), this);
  group->setGeometry(0, 0, 137, 153);
  auto* widthLabel = new QLabel(tr("Width:"), group);
  widthLabel->setGeometry(8, 22, 44, 16);
  // Step 8 within 8..56, so the arrows only move over multiples of eight.
  widthSpin_ = MakeSpin(group, "widthSpin", tr("Character width"), 8, 56, 8);
  widthSpin_->setGeometry(60, 19, 68, 22);
  widthSpin_->setValue(8);
  auto* heightLabel = new QLabel(tr("Height:"), group);
  heightLabel->setGeometry(8, 50, 44, 16);
  heightSpin_ = MakeSpin(group, "heightSpin", tr("Character height"), 2, 35, 1);
  heightSpin_->setGeometry(60, 47, 68, 22);
  // These start values are set before the connects below, so they reach no OnSizeChanged and
  // change no state.
  heightSpin_->setValue(12);
  connect(widthSpin_, &QSpinBox::valueChanged, this, &FormatPanel::OnSizeChanged);
  connect(heightSpin_, &QSpinBox::valueChanged, this, &FormatPanel::OnSizeChanged);

  flags_ = new QListWidget(group);
  flags_->setObjectName("glyphFlags");
  flags_->setToolTip(tr("Flags"));
  flags_->setGeometry(8, 78, 121, 66);
  // The row order here, 0 to 2, is the index that OnFlagToggled and ShowState use for each flag.
  for (const QString& caption : {tr("True Char Image"), tr("Hide width bytes"), tr("ACW calculation")}) {
    auto* item = new QListWidgetItem(caption, flags_);
    // Checkable but not selectable: a click only toggles the tick.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  connect(flags_, &QListWidget::itemChanged, this, &FormatPanel::OnFlagToggled);
}

void FormatPanel::BuildButtons() {
  for (std::size_t i = 0; i < kPresets.size(); ++i) {
    auto* preset = new QPushButton(kPresets[i].caption, this);
    preset->setObjectName(kPresets[i].name);
    preset->setProperty("hint", QString::fromLatin1(kPresets[i].hint));
    preset->setGeometry(1, kButtonsTop + kRowStep * static_cast<int>(i), 57, 25);
    connect(preset, &QPushButton::clicked, this, [this, preset] { OnPresetClicked(preset); });
    presets_[i] = preset;
  }
  for (int k = 1; k <= core::kFontButtonCount; ++k) {
    auto* button = new QPushButton("-", this);
    button->setObjectName(QString("fontButton%1").arg(k));
    button->setProperty("tag", k);
    // Six buttons per column: button 8 gives column 1 and row 1, so it sits at x = 85 + 25 = 110
    // and y = 172 + 24 = 196.
    const int column = (k - 1) / 6;
    const int row = (k - 1) % 6;
    button->setGeometry(85 + 25 * column, kButtonsTop + kRowStep * row, 25, 25);
    connect(button, &QPushButton::clicked, this, [this, k] { OnFontButtonClicked(k); });
    fontButtons_[static_cast<std::size_t>(k)] = button;
  }
  unicodeMark_ = MakeCodeLabel("unicodeMark", QRect(62, 154, 24, 16));
  leftColumnCode_ = MakeCodeLabel("leftColumnCode", QRect(88, 154, 24, 16));
  rightColumnCode_ = MakeCodeLabel("rightColumnCode", QRect(112, 154, 24, 16));
}

QLabel* FormatPanel::MakeCodeLabel(const char* name, const QRect& place) {
  auto* label = new QLabel(this);
  label->setObjectName(name);
  label->setGeometry(place);
  // The database may write anything here; it is shown as written.
  label->setTextFormat(Qt::PlainText);
  // Hidden until ShowState takes the visibility from the database state.
  label->hide();
  return label;
}

void FormatPanel::SetCharFormat(int width, int height) {
  ApplyFormat(width, height);
  session_.ShowCurrentChar();
}

void FormatPanel::SelectFontPage(std::int32_t offset, int width, int height) {
  // The page start is set before the format, so the single redraw already shows the new page.
  session_.State().PageStart = offset;
  SetCharFormat(width, height);
}

void FormatPanel::ApplyFormat(int width, int height) {
  core::EditorState& state = session_.State();
  core::SetCharFormat(state, width, height);
  showingFormat_ = true;
  // The boxes take the values back from the state, not from the arguments, so they show whatever
  // core::SetCharFormat kept.
  heightSpin_->setValue(state.CharHeight);
  widthSpin_->setValue(state.CharWidth);
  showingFormat_ = false;
}

void FormatPanel::OnSizeChanged() {
  if (showingFormat_) {
    return;
  }
  SetCharFormat(widthSpin_->value(), heightSpin_->value());
}

void FormatPanel::OnPresetClicked(QPushButton* preset) {
  const QString hint = preset->property("hint").toString();
  // The hint "0812" gives left(2) "08", which is 8, and mid(2, 2) "12", which is 12, so the format
  // becomes 8 by 12.
  SetCharFormat(hint.left(2).toInt(), hint.mid(2, 2).toInt());
}

void FormatPanel::OnFontButtonClicked(int tag) {
  core::EditorState& state = session_.State();
  const core::FontButton& font = state.FontButtons[static_cast<std::size_t>(tag)];
  // A button whose caption is "-" holds no font, so the click does nothing.
  if (font.Caption == "-") {
    return;
  }
  state.FontSlot = static_cast<std::uint8_t>(tag);
  state.LastFontChoice = core::FontChoice::Button;
  // SelectFontPage with the code labels brought up to the new character before the one redraw.
  state.PageStart = font.FontOffset;
  ApplyFormat(font.FormatWidth, font.FormatHeight);
  session_.ReadCurrentCharCodes();
  session_.ShowCurrentChar();
}

void FormatPanel::OnFlagToggled(QListWidgetItem* item) {
  core::EditorState& state = session_.State();
  const bool on = item->checkState() == Qt::Checked;
  switch (flags_->row(item)) {
  case 0:
    state.Flags.TrueCharImage = on;
    break;
  case 1:
    state.Flags.HideWidthBytes = on;
    break;
  // Row 2 is the only remaining row.
  default:
    state.Flags.AcwCalculation = on;
    break;
  }
  const std::int32_t pageSize = state.PageSize();
  // A flag can change the page size, so a page that would run past the image end is pulled back to
  // end there, never before offset 0. With ImageSize 1000, pageSize 300 and PageStart 800, the
  // page ends at 1100, so PageStart becomes 700 and the map is reset. Nothing moves when the page
  // is not smaller than the image.
  if (pageSize < state.ImageSize && state.PageStart + pageSize > state.ImageSize) {
    state.PageStart = std::max(state.ImageSize - pageSize, 0);
    core::ResetMap(state);
  }
  session_.ShowCurrentChar();
}

void FormatPanel::ShowState() {
  core::EditorState& state = session_.State();
  // Undo and Redo may bring back another format; the boxes follow without a change event.
  showingFormat_ = true;
  widthSpin_->setValue(state.CharWidth);
  heightSpin_->setValue(state.CharHeight);
  showingFormat_ = false;
  for (int k = 1; k <= core::kFontButtonCount; ++k) {
    const core::FontButton& font = state.FontButtons[static_cast<std::size_t>(k)];
    QPushButton* button = fontButtons_[static_cast<std::size_t>(k)];
    // The captions and hints come from the state's strings and pass through the plain-text helpers
    // before they are shown.
    button->setText(PlainButtonText(QString::fromStdString(font.Caption)));
    button->setToolTip(PlainToolTip(QString::fromStdString(font.Hint)));
    QFont face = button->font();
    face.setBold(views::FontButtonBold(state, k));
    button->setFont(face);
  }
  const firmware::DatabaseState& db = session_.Analysis().Db;
  // Each code label takes both its text and its visibility from the matching entry of the database
  // state.
  for (const auto& [label, shown] :
       {std::pair{unicodeMark_, &db.UnicodeMark}, std::pair{leftColumnCode_, &db.LeftColumnCode},
        std::pair{rightColumnCode_, &db.RightColumnCode}}) {
    label->setText(QString::fromStdString(shown->Text));
    label->setVisible(shown->Visible);
  }
  // Without the blocker, each setCheckState would fire itemChanged and OnFlagToggled would write
  // the state and redraw again. The blocker lasts to the end of the method.
  const QSignalBlocker quiet(flags_);
  const std::array<bool, 3> flags{state.Flags.TrueCharImage, state.Flags.HideWidthBytes,
                                  state.Flags.AcwCalculation};
  for (int i = 0; i < 3; ++i) {
    flags_->item(i)->setCheckState(flags[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
  }
}

} // namespace karvel::ui
