#pragma once
// The group "Roll char image": the 1:1 preview between the four roll buttons (left, right,
// above, below) and the check box "CharMap" that makes a roll take the whole map page.

#include <QGroupBox>

#include <array>

class QCheckBox;
class QToolButton;

namespace karvel::ui {

class EditorSession;
class ReelPreview;

class RollGroup : public QGroupBox {
  Q_OBJECT
public:
  static constexpr QSize kSize{121, 106};

  RollGroup(EditorSession& session, QWidget* parent);

  ReelPreview* Reel() const { return reel_; }
  // The roll buttons 1..4: left, right, up, down.
  QToolButton* RollButton(int direction) const;
  QCheckBox* CharMapBox() const { return charMap_; }

private:
  // The four buttons' press: rolls the glyph, or the page with CharMap, one pixel that way.
  void RollTowards(int direction);

  EditorSession& session_;
  ReelPreview* reel_;
  std::array<QToolButton*, 4> buttons_{};
  QCheckBox* charMap_;
};

} // namespace karvel::ui
