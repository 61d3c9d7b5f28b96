/*
 * One window serves two roles. The history role shows read-only notes above a label of folder
 * lines, and is centred on the owner's screen. The vkp role makes the text editable in a
 * fixed-pitch face across a wider window, and hides the folder label and second notice. Each role
 * sets the size, font and memo height again, so switching in either order restores its own layout.
 * A left click on the logo, caught by the event filter, opens the web address.
 */
#include "ui/AboutBox.h"

#include "ui/ModelText.h"
#include "ui/WindowPlaces.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QUrl>

namespace karvel::ui {

namespace {

// The vkp text lines up in columns only in a face whose characters all advance alike. The
// setup installs DejaVu Sans Mono; the system's fixed font may be a face fontconfig does
// not mark as fixed-pitch, or a proportional fallback.
QFont FixedPitchFont() {
  // If DejaVu Sans Mono is missing, the system's fixed font is kept as it is.
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (QFontDatabase::families().contains("DejaVu Sans Mono")) {
    font.setFamily("DejaVu Sans Mono");
  }
  return font;
}

constexpr int kMargin = 8;
constexpr int kMemoHeight = 372;
// The footer starts at 8 + 372 + 8 = 388, below the memo.
constexpr int kFooterTop = kMargin + kMemoHeight + 8;
// The history role gives the lower part of the text area to the folder lines.
constexpr int kFoldersHeight = 84;
// 372 - 84 - 4 = 284. The folder label then sits at 8 + 284 + 4 = 296 and ends at 380, the full
// memo's bottom.
constexpr int kHistoryMemoHeight = kMemoHeight - kFoldersHeight - 4;
constexpr int kLogoSize = 64;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place) {
  // The parent widget owns the label and deletes it with itself.
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(place);
  return label;
}

// The program's mark: a glyph cell of the editor with a "K" drawn in its pixels.
QPixmap Logo() {
  QPixmap logo(kLogoSize, kLogoSize);
  logo.fill(QColor(0x60, 0x70, 0x80));
  QPainter painter(&logo);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xC0, 0xC0, 0xC0));
  painter.drawRect(8, 8, 48, 48);
  static constexpr const char* kRows[] = {"X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"};
  painter.setBrush(Qt::black);
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < 5; ++column) {
      if (kRows[row][column] == 'X') {
        // Each pixel is a 6 x 5 block on a 7 x 6 pitch, so one-pixel gaps read as the cell grid.
        // The letter spans x 14..48 and y 11..52 within the 8..56 square.
        painter.drawRect(14 + 7 * column, 11 + 6 * row, 6, 5);
      }
    }
  }
  return logo;
}

} // namespace

AboutBox::AboutBox(const QString& webAddress, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), webAddress_(webAddress),
      memo1_(new QPlainTextEdit(this)),
      verlab_(MakeLabel(this, "verlab", {}, {kMargin + kLogoSize + 12, kFooterTop, 400, 16})),
      notice1_(MakeLabel(this, "Notice1",
                         tr("Karvel is free software under the GNU General Public License, version 3 or "
                            "later; no warranty."),
                         {kMargin + kLogoSize + 12, kFooterTop + 20, 580, 16})),
      notice2_(MakeLabel(this, "Notice2",
                         tr("The list above tells what changed from one version to the next."),
                         {kMargin + kLogoSize + 12, kFooterTop + 40, 580, 16})),
      folders_(MakeLabel(
          this, "lbFolders", {},
          {kMargin, kMargin + kHistoryMemoHeight + 4, kHistoryWidth - 2 * kMargin, kFoldersHeight})),
      image1_(MakeLabel(this, "Image1", {}, {kMargin, kFooterTop, kLogoSize, kLogoSize})),
      vkpPanel_(new QWidget(this)) {
  setObjectName("AboutBox");
  RememberPlace(*this, "HistoryAndExport");
  setFixedSize(kHistoryWidth, kHeight);
  memo1_->setObjectName("Memo1");
  memo1_->setGeometry(kMargin, kMargin, kHistoryWidth - 2 * kMargin, kMemoHeight);
  memo1_->setLineWrapMode(QPlainTextEdit::NoWrap);
  folders_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  folders_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  image1_->setPixmap(Logo());
  image1_->setCursor(Qt::PointingHandCursor);
  image1_->setToolTip(webAddress_);
  image1_->installEventFilter(this);
  vkpPanel_->setObjectName("VkpPanel");
  vkpPanel_->setGeometry(kVkpPanelRect);
  // The window stays hidden until a role shows it.
  hide();
}

void AboutBox::SetVersion(const QString& appVersion, const QString& buildNumber) {
  verlab_->setText(tr("Version: %1 build %2").arg(appVersion, buildNumber));
}

void AboutBox::SetFolders(const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) {
    text << ModelText(line);
  }
  folders_->setText(text.join('\n'));
}

// Restores the history size and memo height, since SetVkpRole changes both.
void AboutBox::ShowHistory(const QString& text) {
  memo1_->setPlainText(text);
  setFixedSize(kHistoryWidth, kHeight);
  // The nearest of the desktop's fonts to the classic sans of such notes.
  memo1_->setFont(QFont("DejaVu Sans", 8));
  memo1_->setReadOnly(true);
  notice2_->show();
  // Shortens the memo to make room for the folder label below it.
  memo1_->resize(memo1_->width(), kHistoryMemoHeight);
  folders_->show();
  setWindowTitle(tr("History"));
  ShowCentred();
}

// Sets up the vkp layout but does not show the window.
void AboutBox::SetVkpRole(const QString& caption) {
  setFixedSize(kVkpWidth, kHeight);
  memo1_->setFont(FixedPitchFont());
  memo1_->setReadOnly(false);
  notice2_->hide();
  memo1_->resize(memo1_->width(), kMemoHeight);
  folders_->hide();
  setWindowTitle(caption);
}

void AboutBox::ShowCentred() {
  // Centred on the screen of the main window.
  const QWidget* owner = parentWidget() != nullptr ? parentWidget() : this;
  // With no screen the window is shown where it already is.
  if (const QScreen* screen = owner->screen(); screen != nullptr) {
    const QRect frame = screen->availableGeometry();
    move(frame.center() - rect().center());
  }
  show();
  // Raising brings the window to the front even when it was already open.
  raise();
}

void AboutBox::Image1Click() {
  QDesktopServices::openUrl(QUrl(webAddress_));
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
  // Only a left-button release on the logo opens the address. Returning true consumes that event,
  // and every other event goes on to QWidget.
  if (watched == image1_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Image1Click();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

} // namespace karvel::ui
