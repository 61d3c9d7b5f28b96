#pragma once
// The row-address column: the image offset of each glyph row, on rows that line up
// with the canvas rows. A click on a row address starts the page there.

#include <QStringList>
#include <QWidget>

namespace karvel::ui {

class EditorSession;

class RowAddressGrid : public QWidget {
  Q_OBJECT
public:
  static constexpr QSize kSize{69, 286};
  // Rows of 14 pixels between 2-pixel grid lines: the 16-pixel pitch of the canvas rows.
  static constexpr int kRowHeight = 14;
  static constexpr int kRowPitch = 16;

  RowAddressGrid(EditorSession& session, QWidget* parent);

  // Queries
  QString RowText(int row) const { return row >= 0 && row < texts_.size() ? texts_[row] : QString(); }

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  void ShowRowAddresses();

  EditorSession& session_;
  // The texts shown, so that a click acts on what the user saw.
  QStringList texts_;
};

} // namespace karvel::ui
