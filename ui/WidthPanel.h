#pragma once
// The group "Char width:": the width byte stored at the current offset ("Read:") and the
// width computed from the pixels ("Current:"); its tool tip counts the stored ink beyond the
// width byte that "True Char Image" hid and the next write clears.

#include <QGroupBox>

class QLabel;

namespace karvel::ui {

class EditorSession;

class WidthPanel : public QGroupBox {
  Q_OBJECT
public:
  static constexpr QSize kSize{121, 51};

  WidthPanel(EditorSession& session, QWidget* parent);

  QLabel* ReadLabel() const { return readWidth_; }
  QLabel* CurrentLabel() const { return currentWidth_; }
  void Redraw();

private:
  EditorSession& session_;
  QLabel* readWidth_;
  QLabel* currentWidth_;
};

} // namespace karvel::ui
