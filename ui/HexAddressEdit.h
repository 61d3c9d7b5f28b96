#pragma once
// The address field: 8 upper-case hexadecimal characters, blanks where nothing
// was typed. It shows CurOffset; Enter starts the page at the typed address.

#include <QLineEdit>

namespace karvel::ui {

class EditorSession;

class HexAddressEdit : public QLineEdit {
  Q_OBJECT
public:
  static constexpr QSize kSize{69, 17};

  HexAddressEdit(EditorSession& session, QWidget* parent);

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  void ShowOffset();
  void Enter();

  EditorSession& session_;
};

} // namespace karvel::ui
