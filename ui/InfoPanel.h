#pragma once
// The info panel between the canvas and the map: the title label, the firmware information
// label and, below them, the drawing tools, the roll group and the width panel of the canvas.

#include <QWidget>

class QLabel;

namespace karvel::ui {

class EditorSession;
class RollGroup;
class ToolGroup;
class WidthPanel;

class InfoPanel : public QWidget {
  Q_OBJECT
public:
  static constexpr QSize kSize{121, 319};
  // Where the canvas's groups stand inside the panel.
  static constexpr QRect kInfoLabelRect{0, 23, 121, 108};
  static constexpr QRect kToolGroupRect{0, 132, 121, 26};
  static constexpr QRect kRollGroupRect{0, 160, 121, 106};
  static constexpr QRect kWidthPanelRect{0, 268, 121, 51};

  InfoPanel(EditorSession& session, QWidget* parent);

  void SetTitle(const QString& title);
  // The firmware information label as the identification left it: text and background.
  void ShowInfoLabel();

  QLabel* Title() const { return title_; }
  QLabel* InfoLabel() const { return info_; }
  ToolGroup* Tools() const { return tools_; }
  RollGroup* Roll() const { return roll_; }
  WidthPanel* Width() const { return width_; }

private:
  EditorSession& session_;
  QLabel* title_;
  QLabel* info_;
  ToolGroup* tools_;
  RollGroup* roll_;
  WidthPanel* width_;
};

} // namespace karvel::ui
