#pragma once
// File > "Apply vkp Patch..." and File > "Revert vkp Patch...": the patch chosen, read and
// planned against the image, its preview shown, and on the user's word the whole patch
// written as one step of the history ("Apply patch NAME", "Revert patch NAME"). A patch
// whose every record is already applied (or reverted), or that holds no records, is said so
// and changes nothing.

#include "files/VkpPatchPlan.h"

#include <QObject>

namespace karvel::ui {

class EditorSession;
class MainWindowActions;
class UserDialogs;

class VkpPatchController : public QObject {
  Q_OBJECT
public:
  VkpPatchController(EditorSession& session, const MainWindowActions& actions, UserDialogs& dialogs,
                     QWidget* parent);

  // The file dialog, then the preview (or the message why there is none).
  void ChooseAndPreview(files::PatchDirection direction);

private:
  EditorSession& session_;
  UserDialogs& dialogs_;
  QWidget* parent_;
};

} // namespace karvel::ui
