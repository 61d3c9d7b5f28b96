#pragma once
// The history window, created hidden at start-up: the history of changes, read-only, above
// the lines telling where the program keeps its files, with the program's foot. Closing it
// only hides it.

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;

namespace karvel::ui {

class ProgramFooter;

class HistoryWindow : public QWidget {
  Q_OBJECT
public:
  static constexpr int kWidth = 680;

  HistoryWindow(const QString& webAddress, QWidget* parent);

  void SetVersion(const QString& appVersion, const QString& buildNumber);
  // The lines telling where the program reads and writes its files.
  void SetFolders(const std::vector<std::string>& lines);
  // Shows text non-modal, on top and centred on the screen.
  void ShowHistory(const QString& text);

  QPlainTextEdit* Text() const { return text_; }
  QLabel* VersionLabel() const;
  QLabel* LicenceNotice() const;
  QLabel* HistoryNotice() const { return historyNotice_; }
  QLabel* FoldersLabel() const { return folders_; }
  QLabel* ProgramMark() const;
  void OpenWebPage();

private:
  ProgramFooter* footer_;
  QPlainTextEdit* text_;
  QLabel* historyNotice_;
  QLabel* folders_;
};

} // namespace karvel::ui
