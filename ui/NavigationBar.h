#pragma once
// The navigation bar: the label "Hex offset", then the "-" and "+" buttons that step the
// page by 1, 2, one character ("C") and one page ("P").

#include <QWidget>

class QPushButton;

namespace karvel::ui {

class EditorSession;

class NavigationBar : public QWidget {
  Q_OBJECT
public:
  static constexpr QSize kSize{329, 25};

  NavigationBar(EditorSession& session, QWidget* parent);
};

} // namespace karvel::ui
