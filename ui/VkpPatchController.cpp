/*
 * Each of the two actions calls ChooseAndPreview with its direction. ChooseAndPreview reads the
 * chosen file, parses it into a VkpPatch and plans it against the current image. It then either
 * reports why nothing will change, or builds the patched image and opens a VkpPatchDialog. The
 * dialog's accepted signal applies the whole patch to the session as one PatchEdit, together with
 * the dialog's Forced flag.
 */
#include "ui/VkpPatchController.h"

#include "files/Edits.h"
#include "files/PatchGlyphs.h"
#include "files/ReadWholeFile.h"
#include "ui/EditorSession.h"
#include "ui/FileDialogs.h"
#include "ui/MainWindowActions.h"
#include "ui/UserDialogs.h"
#include "ui/VkpPatchDialog.h"

#include <QAction>
#include <QFileInfo>

#include <memory>
#include <string_view>

namespace karvel::ui {

VkpPatchController::VkpPatchController(EditorSession& session, const MainWindowActions& actions,
                                       UserDialogs& dialogs, QWidget* parent)
    : QObject(parent), session_(session), dialogs_(dialogs), parent_(parent) {
  connect(actions.ApplyVkp, &QAction::triggered, this,
          [this] { ChooseAndPreview(files::PatchDirection::Apply); });
  connect(actions.RevertVkp, &QAction::triggered, this,
          [this] { ChooseAndPreview(files::PatchDirection::Revert); });
}

void VkpPatchController::ChooseAndPreview(files::PatchDirection direction) {
  const bool revert = direction == files::PatchDirection::Revert;
  const FileDialogRequest request = RequestFor(files::FileKind::VkpPatch, FileDialogUse::Open,
                                               revert ? tr("Revert vkp patch") : tr("Apply vkp patch"));
  const std::optional<FileChoice> choice = dialogs_.OpenFile(request);
  if (!choice) {
    return;
  }
  const files::FileBytes file = files::ReadWholeFile(choice->Path.toStdString());
  if (!file.ok) {
    // The message shows the chosen path and the reader's own error text.
    dialogs_.Error(tr("Cannot read \"%1\": %2").arg(choice->Path, QString::fromStdString(file.error)));
    return;
  }
  // The parsed patch is shared, so that the accepted handler and the PatchEdit can use it after
  // this function has returned.
  auto patch = std::make_shared<const files::VkpPatch>(files::ReadVkpPatch(
      std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size())));
  const QString name = QFileInfo(choice->Path).fileName();
  files::PatchPlan plan = files::PlanPatch(session_.Image().Bytes(), *patch, direction);
  const files::PlanStatus status = plan.Status(false);
  if (status == files::PlanStatus::NothingToDo) {
    dialogs_.Inform(revert ? tr("Every record of %1 is already reverted; nothing changed.").arg(name)
                           : tr("Every record of %1 is already applied; nothing changed.").arg(name));
    return;
  }
  // An empty patch with warnings opens the preview, where the warnings may say why it is empty.
  if (status == files::PlanStatus::NoRecords && plan.Warnings.empty()) {
    dialogs_.Inform(tr("The patch holds no records; nothing changed."));
    return;
  }
  files::PatchedImage patched =
      files::PatchImage(session_.Image(), session_.Analysis().Area, plan, session_.MakeAnalysisContext());
  // The plan and the patched image move into the dialog, which owns them from here on.
  auto* dialog = new VkpPatchDialog(session_, name, std::move(plan), std::move(patched), parent_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The handler reads Forced when accepted is emitted, so the edit records whether the user chose
  // "Apply anyway" or "Revert anyway".
  connect(dialog, &QDialog::accepted, this, [this, dialog, name, patch, direction] {
    session_.Apply(files::PatchEdit(name.toStdString(), patch, direction, dialog->Forced()));
  });
  // open() returns at once; the edit is applied later, only if the dialog is accepted.
  dialog->open();
}

} // namespace karvel::ui
