#pragma once
// The character format controls right of the map: the group "Char format" with the two spin
// edits and the flags list, the six preset buttons and the twelve font buttons with the
// script-code labels above them. Every change of the format goes through SetCharFormat,
// which ends in one redraw.

#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;

namespace karvel::ui {

class EditorSession;

class FormatPanel : public QWidget {
  Q_OBJECT
public:
  // The group, the presets and the font buttons below it, from the group's top-left corner.
  static constexpr QSize kSize{137, 317};

  FormatPanel(EditorSession& session, QWidget* parent);

  // Sets the format, shows it in the spin edits and redraws everything once. Widths are
  // brought down to a multiple of 8 within 8..56 and heights into 2..48, the formats the
  // pixel matrix can hold.
  void SetCharFormat(int width, int height);
  void SelectFontPage(std::int32_t offset, int width, int height);

  QSpinBox* WidthSpin() const { return widthSpin_; }
  QSpinBox* HeightSpin() const { return heightSpin_; }
  QListWidget* Flags() const { return flags_; }
  QPushButton* Preset(int index) const { return presets_[static_cast<std::size_t>(index)]; }
  // Font button 1..12.
  QPushButton* FontButton(int number) const { return fontButtons_[static_cast<std::size_t>(number)]; }

private:
  void BuildFormatGroup();
  void BuildButtons();
  // SetCharFormat without its redraw.
  void ApplyFormat(int width, int height);
  QLabel* MakeCodeLabel(const char* name, const QRect& place);
  void OnSizeChanged();
  void OnPresetClicked(QPushButton* preset);
  void OnFontButtonClicked(int tag);
  void OnFlagToggled(QListWidgetItem* item);
  // Captions, hints and bold marking of the font buttons and the flag ticks, from the state.
  void ShowState();

  EditorSession& session_;
  // Set while the spin boxes are made to show the state, so that their change events do not
  // come back as a format the user chose.
  bool showingFormat_ = false;
  QSpinBox* widthSpin_ = nullptr;
  QSpinBox* heightSpin_ = nullptr;
  QListWidget* flags_ = nullptr;
  std::array<QPushButton*, 6> presets_{};
  std::array<QPushButton*, 13> fontButtons_{}; // [0] unused, so that button k sits at [k]
  QLabel* unicodeMark_ = nullptr;
  QLabel* leftColumnCode_ = nullptr;
  QLabel* rightColumnCode_ = nullptr;
};

} // namespace karvel::ui
