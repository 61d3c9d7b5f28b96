#pragma once
// The second window (TAboutBox), created hidden at start-up: a text area with the version
// label, two notice labels and the logo that opens the project's web page. Its width tells
// its role: 680 pixels for the history (read-only), 760 for the vkp export, whose controls
// stand in VkpPanel() beyond x = 680. Below the text the history role shows where the
// program keeps its files. Closing it only hides it.

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;

namespace karvel::ui {

class AboutBox : public QWidget {
  Q_OBJECT
public:
  static constexpr int kHistoryWidth = 680;
  static constexpr int kVkpWidth = 760;
  static constexpr int kHeight = 460;
  // Where the vkp export controls go: out of view in the history role.
  static constexpr QRect kVkpPanelRect{kHistoryWidth, 0, kVkpWidth - kHistoryWidth, kHeight};

  // The logo's link; the tool bar's web address label opens the same page.
  AboutBox(const QString& webAddress, QWidget* parent);

  // verlab: "Version: " + appVersion + " build " + buildNumber.
  void SetVersion(const QString& appVersion, const QString& buildNumber);
  // The lines telling where the program reads and writes its files.
  void SetFolders(const std::vector<std::string>& lines);
  // The history role with text in Memo1; shows the window non-modal, on top and centred on
  // the screen.
  void ShowHistory(const QString& text);
  // The vkp export role: 760 pixels, a fixed-pitch editable text, caption, the second
  // notice hidden. The export fills Memo1 and the controls of VkpPanel() and shows the window.
  void SetVkpRole(const QString& caption);
  bool IsHistoryRole() const { return width() == kHistoryWidth; }

  QPlainTextEdit* Memo1() const { return memo1_; }
  QLabel* VersionLabel() const { return verlab_; }
  QLabel* Notice1() const { return notice1_; }
  QLabel* Notice2() const { return notice2_; }
  QLabel* FoldersLabel() const { return folders_; }
  QLabel* Image1() const { return image1_; }
  QWidget* VkpPanel() const { return vkpPanel_; }

  // Image1Click: the project's web page with the desktop's default handler.
  void Image1Click();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void ShowCentred();

  QString webAddress_;
  QPlainTextEdit* memo1_;
  QLabel* verlab_;
  QLabel* notice1_;
  QLabel* notice2_;
  QLabel* folders_;
  QLabel* image1_;
  QWidget* vkpPanel_;
};

} // namespace karvel::ui
