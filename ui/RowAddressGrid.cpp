/*
 * Shows one bold address text per canvas row, rebuilt from the session state each time the current
 * character is shown. A left click on a row starts the page at that row's address. Clicks act on
 * the stored texts, the same ones that are painted.
 */
#include "ui/RowAddressGrid.h"

#include "core/Navigation.h"
#include "ui/EditorSession.h"
#include "views/RowAddressTexts.h"

#include <QMouseEvent>
#include <QPainter>

namespace karvel::ui {

RowAddressGrid::RowAddressGrid(EditorSession& session, QWidget* parent) : QWidget(parent), session_(session) {
  setObjectName("rowAddresses");
  setToolTip(tr("Click to advance"));
  setFixedSize(kSize);
  setAttribute(Qt::WA_OpaquePaintEvent);
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
  connect(&session_, &EditorSession::currentCharShown, this, &RowAddressGrid::ShowRowAddresses);
  ShowRowAddresses();
}

void RowAddressGrid::ShowRowAddresses() {
  texts_.clear();
  for (const std::string& text : views::RowAddressTexts(session_.State())) {
    texts_ << QString::fromStdString(text);
  }
  update();
}

void RowAddressGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
  painter.setPen(Qt::white);
  for (int row = 0; row < texts_.size(); ++row) {
    // Row n spans y from n*16 to n*16+13; the two pixels below it keep the lighter grey fill as
    // the grid line.
    const QRect cell(0, row * kRowPitch, width(), kRowHeight);
    painter.fillRect(cell, QColor(0x80, 0x80, 0x80));
    painter.drawText(cell.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, texts_[row]);
  }
}

void RowAddressGrid::mousePressEvent(QMouseEvent* event) {
  // "Click to advance" is the left button's; the others leave the page where it is.
  if (event->button() != Qt::LeftButton) {
    return;
  }
  const int y = event->position().toPoint().y();
  // For example, y = 37 gives row 2 with remainder 5, inside the row, while y = 30 gives remainder
  // 14, which falls on a grid line.
  const int row = y / kRowPitch;
  // The grid lines between rows belong to no row.
  if (y < 0 || y % kRowPitch >= kRowHeight) {
    return;
  }
  // The character is shown again only when StartPageAtRowAddress returns true.
  if (core::StartPageAtRowAddress(session_.State(), row, RowText(row).toStdString())) {
    session_.ShowCurrentChar();
  }
}

} // namespace karvel::ui
