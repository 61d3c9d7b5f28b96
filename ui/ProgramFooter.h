#pragma once
// The foot that the history window and the patch export window share: the program's mark,
// which opens the project's web page, the version label and the licence notice, placed below
// the text area of a window of that family.

#include <QObject>
#include <QRect>

class QLabel;
class QWidget;

namespace karvel::ui {

class ProgramFooter : public QObject {
  Q_OBJECT
public:
  static constexpr int kMargin = 8;
  static constexpr int kTextHeight = 372;
  static constexpr int kTop = kMargin + kTextHeight + 8;
  static constexpr int kMarkSize = 64;
  static constexpr int kWindowHeight = 460;
  // Where the text area stands: the same place in both windows.
  static constexpr QRect kTextRect{kMargin, kMargin, 680 - 2 * kMargin, kTextHeight};
  // Where a line of notice below the licence goes.
  static constexpr QRect kSecondNoticeRect{kMargin + kMarkSize + 12, kTop + 40, 580, 16};

  // The mark's link; the tool bar's web address label opens the same page.
  ProgramFooter(QWidget& window, const QString& webAddress);

  // "Version: " + appVersion + " build " + buildNumber.
  void SetVersion(const QString& appVersion, const QString& buildNumber);
  QLabel* VersionLabel() const { return versionLabel_; }
  QLabel* LicenceNotice() const { return licenceNotice_; }
  QLabel* ProgramMark() const { return programMark_; }
  // The project's web page with the desktop's default handler.
  void OpenWebPage();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QString webAddress_;
  QLabel* versionLabel_;
  QLabel* licenceNotice_;
  QLabel* programMark_;
};

QLabel* MakeFooterLabel(QWidget* parent, const char* name, const QString& text, const QRect& place);

// Non-modal, on top, centred on the screen screenOwner stands on.
void ShowCentred(QWidget& window, const QWidget& screenOwner);

} // namespace karvel::ui
