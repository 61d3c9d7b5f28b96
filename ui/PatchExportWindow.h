#pragma once
// The patch export window, created hidden at start-up: File > Save vkp compares the image
// with the file it was opened from and shows the patch as a fixed-pitch editable text, the
// "Smart", "Safe" and Align controls at its right rebuild it, and "Save vkp" writes the text
// as it stands, hand edits included. Closing it only hides it.

#include "files/VkpExport.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace karvel::ui {

class EditorSession;
class ProgramFooter;
class UserDialogs;

// The header of a patch made now: program, the locale's date and time, the firmware when known.
files::VkpHeader CurrentVkpHeader(const EditorSession& session);

class PatchExportWindow : public QWidget {
  Q_OBJECT
public:
  static constexpr int kWidth = 760;
  // Where the options stand: right of the text.
  static constexpr QRect kOptionsRect{680, 0, kWidth - 680, 460};

  PatchExportWindow(EditorSession& session, QAction& saveVkp, UserDialogs& dialogs, const QString& webAddress,
                    QWidget* parent);

  // The tool bar's Save vkp and File > Save vkp: "Safe" ticked, one comparison, and the
  // window when there is a patch to show.
  void OpenVkpExport();
  // Builds the patch text from the current options into the window; false (and a message)
  // when there is none.
  bool VkpExport();
  // "Save vkp": the save dialog, then the window's text with CR LF after every line.
  void SavePatchText();

  QCheckBox* Smart() const { return smart_; }
  QCheckBox* Safe() const { return safe_; }
  QSpinBox* Align() const { return align_; }
  QPushButton* SaveButton() const { return saveButton_; }
  QPlainTextEdit* Text() const { return text_; }
  QLabel* VersionLabel() const;
  QWidget* PatchOptions() const { return options_; }

private:
  void OnModeToggled();
  void OnAlignChanged();
  // Puts the options and the patch text of result into the window, or shows its message;
  // true when there is a patch to show.
  bool Show(const files::VkpResult& result);

  EditorSession& session_;
  UserDialogs& dialogs_;
  ProgramFooter* footer_;
  QPlainTextEdit* text_;
  QWidget* options_;
  QCheckBox* smart_;
  QCheckBox* safe_;
  QSpinBox* align_;
  QPushButton* saveButton_;
  // Set while the program itself sets the controls, which then compare nothing.
  bool quiet_ = false;
};

} // namespace karvel::ui
