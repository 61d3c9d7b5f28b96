/*
 * Builds the history window as a separate, fixed-size, always-on-top window. It holds a read-only
 * text area that does not wrap, a notice, a label of folder lines and the shared program footer,
 * which supplies the version, licence and web-page parts. The window starts hidden. ShowHistory
 * fills the text, sets the title and centres the window over its parent. The text area and the
 * folder label share the footer's text height.
 */
#include "ui/HistoryWindow.h"

#include "ui/ModelText.h"
#include "ui/ProgramFooter.h"
#include "ui/WindowPlaces.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace karvel::ui {

namespace {

using Footer = ProgramFooter;
// The lower part of the text area goes to the folder lines.
constexpr int kFoldersHeight = 84;
// Worked: the text area gets the footer's text height less the 84 pixels of folder lines and a
// 4-pixel gap; the folder label starts 4 pixels below the text area's bottom.
constexpr int kTextHeight = Footer::kTextHeight - kFoldersHeight - 4;

} // namespace

HistoryWindow::HistoryWindow(const QString& webAddress, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), footer_(new ProgramFooter(*this, webAddress)),
      text_(new QPlainTextEdit(this)),
      historyNotice_(MakeFooterLabel(this, "historyNotice",
                                     tr("The list above tells what changed from one version to the next."),
                                     Footer::kSecondNoticeRect)),
      folders_(MakeFooterLabel(this, "foldersLabel", {},
                               {Footer::kMargin, Footer::kMargin + kTextHeight + 4,
                                kWidth - 2 * Footer::kMargin, kFoldersHeight})) {
  setObjectName("historyWindow");
  RememberPlace(*this, "HistoryAndExport");
  setFixedSize(kWidth, Footer::kWindowHeight);
  text_->setObjectName("historyText");
  text_->setGeometry(Footer::kTextRect);
  // The footer's text rectangle gives position and width; only the height is cut, to leave room
  // for the folder lines.
  text_->resize(text_->width(), kTextHeight);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The nearest of the desktop's fonts to the classic sans of such notes.
  text_->setFont(QFont("DejaVu Sans", 8));
  text_->setReadOnly(true);
  folders_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Folder paths can be selected with the mouse but not edited.
  folders_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  hide();
}

void HistoryWindow::SetVersion(const QString& appVersion, const QString& buildNumber) {
  footer_->SetVersion(appVersion, buildNumber);
}

void HistoryWindow::SetFolders(const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) {
    // Each line passes through ModelText before display, and the lines are joined by newlines.
    text << ModelText(line);
  }
  folders_->setText(text.join('\n'));
}

void HistoryWindow::ShowHistory(const QString& text) {
  text_->setPlainText(text);
  setWindowTitle(tr("History"));
  // With no parent, the window itself is passed as the reference for centring.
  ShowCentred(*this, parentWidget() != nullptr ? *parentWidget() : *this);
}

QLabel* HistoryWindow::VersionLabel() const {
  return footer_->VersionLabel();
}

QLabel* HistoryWindow::LicenceNotice() const {
  return footer_->LicenceNotice();
}

QLabel* HistoryWindow::ProgramMark() const {
  return footer_->ProgramMark();
}

void HistoryWindow::OpenWebPage() {
  footer_->OpenWebPage();
}

} // namespace karvel::ui
