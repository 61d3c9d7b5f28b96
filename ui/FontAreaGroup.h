#pragma once
// The group "Font Area" of the bottom row: where the glyph data of all fonts lies and how
// large it is (labFArea), the number of fonts (fontrow) and the indicator of a span the
// fonts leave largely unused (lblIndic).

#include <QGroupBox>

class QLabel;

namespace karvel::ui {

class EditorSession;

class FontAreaGroup : public QGroupBox {
  Q_OBJECT
public:
  static constexpr QRect kRect{8, 0, 128, 93}; // in the bottom row's coordinates

  FontAreaGroup(EditorSession& session, QWidget* parent);

  QLabel* Summary() const { return labFArea_; }
  QLabel* FontCount() const { return fontrow_; }
  QLabel* Indicator() const { return lblIndic_; }

private:
  void Show();

  EditorSession& session_;
  QLabel* labFArea_;
  QLabel* fontrow_;
  QLabel* lblIndic_;
};

} // namespace karvel::ui
