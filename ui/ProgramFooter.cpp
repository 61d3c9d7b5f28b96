/*
 * Draws the program mark and places the footer labels on the given window. The footer object is a
 * child of that window and filters the mark's mouse events to open the web page. ShowCentred is
 * the helper that both footer windows use to appear.
 */
#include "ui/ProgramFooter.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QUrl>
#include <QWidget>

namespace karvel::ui {

namespace {

// The program's mark: a glyph cell of the editor with a "K" drawn in its pixels.
QPixmap Mark() {
  // A 64-pixel square in a slate colour, with a light 48-pixel square inset by 8 pixels as the
  // glyph cell.
  QPixmap mark(ProgramFooter::kMarkSize, ProgramFooter::kMarkSize);
  mark.fill(QColor(0x60, 0x70, 0x80));
  QPainter painter(&mark);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xC0, 0xC0, 0xC0));
  painter.drawRect(8, 8, 48, 48);
  static constexpr const char* kRows[] = {"X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"};
  painter.setBrush(Qt::black);
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < 5; ++column) {
      if (kRows[row][column] == 'X') {
        // Each 'X' fills a 6 by 5 block on a 7 by 6 pitch, leaving one pixel line between dots.
        // The last column ends at x 48 and the last row at y 52, both inside the light square,
        // which ends at 56.
        painter.drawRect(14 + 7 * column, 11 + 6 * row, 6, 5);
      }
    }
  }
  return mark;
}

} // namespace

QLabel* MakeFooterLabel(QWidget* parent, const char* name, const QString& text, const QRect& place) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(place);
  return label;
}

// The labels are children of the window, not of the footer, so they show in it. The version label
// stays empty until SetVersion is called. Text starts at x 8+64+12 = 84; the first line's top is
// kTop = 388, and the licence line sits 20 pixels lower, at 408.
ProgramFooter::ProgramFooter(QWidget& window, const QString& webAddress)
    : QObject(&window), webAddress_(webAddress),
      versionLabel_(MakeFooterLabel(&window, "versionLabel", {}, {kMargin + kMarkSize + 12, kTop, 400, 16})),
      licenceNotice_(MakeFooterLabel(&window, "licenceNotice",
                                     tr("Karvel is free software under the GNU General Public License, "
                                        "version 3 or later; no warranty."),
                                     {kMargin + kMarkSize + 12, kTop + 20, 580, 16})),
      programMark_(MakeFooterLabel(&window, "programMark", {}, {kMargin, kTop, kMarkSize, kMarkSize})) {
  programMark_->setPixmap(Mark());
  programMark_->setCursor(Qt::PointingHandCursor);
  programMark_->setToolTip(webAddress_);
  programMark_->installEventFilter(this);
}

void ProgramFooter::SetVersion(const QString& appVersion, const QString& buildNumber) {
  versionLabel_->setText(tr("Version: %1 build %2").arg(appVersion, buildNumber));
}

void ProgramFooter::OpenWebPage() {
  QDesktopServices::openUrl(QUrl(webAddress_));
}

bool ProgramFooter::eventFilter(QObject* watched, QEvent* event) {
  // Only a left-button release on the mark opens the page and is consumed; every other event goes
  // on to the base class.
  if (watched == programMark_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    OpenWebPage();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void ShowCentred(QWidget& window, const QWidget& screenOwner) {
  if (const QScreen* screen = screenOwner.screen(); screen != nullptr) {
    // Moves the window's centre onto the centre of the screen's available area; without a screen,
    // the window shows where it already stands.
    window.move(screen->availableGeometry().center() - window.rect().center());
  }
  window.show();
  // raise puts the window above the others after it is shown.
  window.raise();
}

} // namespace karvel::ui
