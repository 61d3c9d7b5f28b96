#pragma once
// The group "Font Area" of the bottom row: where the glyph data of all fonts lies and how
// large it is (Summary), the number of fonts (FontCount) and the indicator of a span the
// fonts leave largely unused (Indicator).

#include <QGroupBox>

class QLabel;

namespace karvel::ui {

class EditorSession;

class FontAreaGroup : public QGroupBox {
  Q_OBJECT
public:
  static constexpr QRect kRect{8, 0, 128, 93}; // in the bottom row's coordinates

  FontAreaGroup(EditorSession& session, QWidget* parent);

  QLabel* Summary() const { return summary_; }
  QLabel* FontCount() const { return fontCount_; }
  QLabel* Indicator() const { return indicator_; }

private:
  void Show();

  EditorSession& session_;
  QLabel* summary_;
  QLabel* fontCount_;
  QLabel* indicator_;
};

} // namespace karvel::ui
