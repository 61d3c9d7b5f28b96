#pragma once
// The group "Codes": position, lead-byte code and Unicode value of the current character,
// as the selected character set gives them. The labels show the codes the session's listing
// holds; the step commands, map clicks and font buttons read them anew, other moves leave them.

#include <QGroupBox>

class QLabel;

namespace karvel::ui {

class EditorSession;

class CodesGroup : public QGroupBox {
  Q_OBJECT
public:
  // As wide as the room up to the character-set table, which the position value needs.
  static constexpr QSize kSize{125, 93};

  CodesGroup(EditorSession& session, QWidget* parent);

  // Queries: the value labels as shown.
  QString Position() const;
  QString Lgp() const;
  QString Unicode() const;

private:
  void Redraw();

  EditorSession& session_;
  QLabel* position_;
  QLabel* leadByte_;
  QLabel* trailByte_;
  QLabel* unicode_;
};

} // namespace karvel::ui
