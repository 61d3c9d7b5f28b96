#pragma once
// The vkp export role of the second window: File > Save vkp compares the image with the
// file it was opened from and shows the patch, the "Smart", "Safe" and Align controls
// rebuild it, and "Save vkp" writes the text as it stands, hand edits included.

#include "files/VkpExport.h"

#include <QObject>

class QAction;
class QCheckBox;
class QPushButton;
class QSpinBox;

namespace karvel::ui {

class AboutBox;
class EditorSession;
class UserDialogs;

// The header of a patch made now: program, the locale's date and time, the firmware when known.
files::VkpHeader CurrentVkpHeader(const EditorSession& session);

class VkpExportRole : public QObject {
  Q_OBJECT
public:
  VkpExportRole(EditorSession& session, AboutBox& box, QAction& saveVkp, UserDialogs& dialogs,
                QObject* parent);

  // btVkp and File > Save vkp: the export role with "Safe" ticked, one comparison, and the
  // window when there is a patch to show.
  void OpenVkpExport();
  // Builds the patch text from the current options into the window; false (and a message)
  // when there is none.
  bool VkpExport();
  // btwvkp: the dialog Vkpd, then the window's text with CR LF after every line.
  void btwvkpClick();

  QCheckBox* Smart() const { return ckSMode_; }
  QCheckBox* Safe() const { return ckSafe_; }
  QSpinBox* Align() const { return spAlign_; }
  QPushButton* SaveButton() const { return btwvkp_; }

private:
  void ckSModeClick();
  void spAlignChange();
  void ShowWindow();
  // Puts the options and the patch text of result into the window, or shows its message;
  // true when there is a patch to show.
  bool Show(const files::VkpResult& result);

  EditorSession& session_;
  AboutBox& box_;
  UserDialogs& dialogs_;
  QCheckBox* ckSMode_;
  QCheckBox* ckSafe_;
  QSpinBox* spAlign_;
  QPushButton* btwvkp_;
  // Set while the program itself sets the controls, which then compare nothing.
  bool quiet_ = false;
};

} // namespace karvel::ui
