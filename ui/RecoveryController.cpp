/*
 * Connects the editor session to the recovery journal and offers unsaved work back to the user.
 * Session signals keep a lazily created RecoveryRecorder up to date with each replaced, saved or
 * edited image and with strokes not yet written. After an image with a path is opened,
 * OfferRecovery proposes the first journal found for it, once; Recover Unsaved Work lists every
 * journal. Offer puts the changes back when the journal's origin matches the current bytes, and
 * OfferPatch otherwise saves them as a Safe vkp patch. Decide removes a journal when the work is
 * put back, saved or discarded.
 */
#include "ui/RecoveryController.h"

#include "core/AtomicFile.h"
#include "core/EditSteps.h"
#include "core/GlyphCodec.h"
#include "files/RecoveredChanges.h"
#include "files/VkpExport.h"
#include "ui/EditorSession.h"
#include "ui/FileDialogs.h"
#include "ui/FileMenuController.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowActions.h"
#include "ui/OpenActions.h"
#include "ui/PatchExportWindow.h"
#include "ui/UserDialogs.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

namespace karvel::ui {

RecoveryController::RecoveryController(MainWindow& window, UserDialogs& dialogs)
    : QObject(&window), window_(window), dialogs_(dialogs) {
  EditorSession& session = window_.Session();
  connect(&session, &EditorSession::imageReplaced, this, [this] {
    const EditorSession& shown = window_.Session();
    // A new image restarts the journal from its bytes and path; opened_ enables the single
    // recovery offer, but only for an image with a path.
    Recorder().Reset(shown.Image().Bytes(), shown.Document().Path());
    opened_ = !shown.Document().Path().empty();
  });
  connect(&session, &EditorSession::imageSaved, this, [this] {
    const EditorSession& shown = window_.Session();
    // After a save, the journal restarts from the saved bytes; opened_ is left as it was.
    Recorder().Reset(shown.Image().Bytes(), shown.Document().Path());
  });
  connect(&session, &EditorSession::imageEdited, this, [this](const std::vector<core::ByteRange>& ranges) {
    const EditorSession& shown = window_.Session();
    // Each edit passes the changed byte ranges and whether the document is now modified.
    Recorder().Changed(shown.Image().Bytes(), ranges, shown.Document().IsModified());
  });
  connect(&session, &EditorSession::historyChanged, this, &RecoveryController::ShowStrokes);
  connect(window_.Actions().RecoverUnsavedWork, &QAction::triggered, this,
          &RecoveryController::RecoverUnsavedWork);
}

std::string RecoveryController::Folder() const {
  return window_.RecoveryFolder();
}

files::RecoveryRecorder& RecoveryController::Recorder() {
  // The recorder is created on first use, so the recovery folder is asked for only then.
  if (!recorder_) {
    recorder_ = std::make_unique<files::RecoveryRecorder>(Folder());
  }
  return *recorder_;
}

void RecoveryController::ShowStrokes() {
  const EditorSession& session = window_.Session();
  const core::EditorState& state = session.State();
  if (core::HoldsUnwrittenStrokes(state, session.Document())) {
    Recorder().SetUnwrittenStrokes(state.CurOffset, core::EncodeWorkingGlyph(state, session.Image()));
  } else {
    // An offset of -1 with no bytes tells the recorder there are no unwritten strokes.
    Recorder().SetUnwrittenStrokes(-1, {});
  }
}

void RecoveryController::Discard() {
  Recorder().Discard();
}

void RecoveryController::Flush() {
  Recorder().Flush();
}

void RecoveryController::OfferRecovery() {
  if (!opened_) {
    return;
  }
  // Cleared before the search, so each opened image gets at most one offer, even when nothing is
  // found.
  opened_ = false;
  const std::vector<files::RecoverableJournal> found =
      files::FindRecoverableJournals(Folder(), window_.Session().Document().Path());
  if (!found.empty()) {
    // Only the first journal found is offered.
    Offer(found.front());
  }
}

namespace {

QString ImageNameOf(const files::RecoveryOrigin& origin, const EditorSession& session) {
  // A journal without a path is named after the session's current image.
  const std::string path = origin.Path.empty() ? session.ImageName() : origin.Path;
  return QFileInfo(QString::fromStdString(path)).fileName();
}

QString DateOf(const files::RecoveryOrigin& origin) {
  return QLocale().toString(QDateTime::fromSecsSinceEpoch(origin.Started), QLocale::ShortFormat);
}

QString EditsText(int edits) {
  return edits == 1 ? RecoveryController::tr("1 edit") : RecoveryController::tr("%1 edits").arg(edits);
}

} // namespace

void RecoveryController::Offer(const files::RecoverableJournal& found) {
  EditorSession& session = window_.Session();
  const files::RecoveryJournal& journal = found.Journal;
  const QString name = ImageNameOf(journal.Origin, session);
  // Bytes that differ from the journal's origin cannot take the changes, so they are offered only
  // as a patch.
  if (!files::MatchesOrigin(journal.Origin, session.Image().Bytes())) {
    OfferPatch(found, name);
    return;
  }
  const QString question = tr("%1 has unsaved changes from %2 (%3). Recover them?")
                               .arg(name, DateOf(journal.Origin), EditsText(journal.Edits));
  // Decide calls act before it returns, so the reference captures are still valid when it runs.
  Decide(question, tr("Recover"), found, [&] {
    // The recovered changes become one edit step named "Recovered changes".
    session.Apply(
        tr("Recovered changes").toStdString(),
        [&journal](core::EditorState&, core::Document& document) {
          files::WriteRecoveredChanges(document, journal);
        },
        core::CharSource::Image);
    return true;
  });
}

void RecoveryController::Decide(const QString& question, const QString& first,
                                const files::RecoverableJournal& found, const std::function<bool()>& act) {
  // Ask returns the index of the chosen button: 0 is the first button and 1 is Discard. Not Now,
  // or any other answer, keeps the journal.
  switch (dialogs_.Ask(question, {first, tr("Discard"), tr("Not Now")})) {
  case 0:
    // The journal is removed only when act reports success, so a cancelled save dialog keeps it.
    if (act()) {
      files::RemoveJournal(found.File);
    }
    break;
  case 1:
    files::RemoveJournal(found.File);
    break;
  default:
    break; // Not Now: the work stays for later
  }
}

void RecoveryController::OfferPatch(const files::RecoverableJournal& found, const QString& name) {
  const files::RecoveryJournal& journal = found.Journal;
  const QString question =
      tr("%1 has unsaved changes from %2 (%3), but the file is no longer the one they were made on, so they "
         "cannot be put on it. Save them as a vkp patch instead?")
          .arg(name, DateOf(journal.Origin), EditsText(journal.Edits));
  Decide(question, tr("Save as vkp patch..."), found, [&] { return SavePatch(journal); });
}

bool RecoveryController::SavePatch(const files::RecoveryJournal& journal) {
  EditorSession& session = window_.Session();
  const files::RecoveredBytes images = files::RecoveredImages(journal);
  const core::Settings& settings = session.Settings();
  // Safe: the phone checks the old bytes before it writes, which matters most when the file
  // the changes were made on is gone.
  const files::VkpResult patch = files::BuildVkpExport(
      images.Original, images.Edited, CurrentVkpHeader(session), {settings.SmartMode, true, settings.Align});
  if (patch.Status != files::VkpStatus::Changes) {
    dialogs_.Inform(QString::fromStdString(patch.Message));
    // No changes counts as success, so Decide removes the journal; every other status keeps it.
    return patch.Status == files::VkpStatus::NoChanges;
  }
  FileDialogRequest request = RequestFor(files::FileKind::VkpPatch, FileDialogUse::Save, tr("Save vkp"));
  // The dialog proposes the origin's folder and a vkp name derived from its file name.
  const std::string origin = journal.Origin.Path.empty() ? session.ImageName() : journal.Origin.Path;
  const QFileInfo file(QString::fromStdString(origin));
  request.Directory = file.absolutePath();
  request.FileName = QString::fromStdString(files::VkpFileName(file.fileName().toStdString()));
  const std::optional<FileChoice> choice = dialogs_.SaveFile(request);
  if (!choice) {
    return false;
  }
  // The patch text is written as built, through the atomic write.
  const core::WriteResult written = core::WriteFileAtomic(choice->Path.toStdString(), patch.Text);
  if (!written.ok) {
    dialogs_.Error(tr("Cannot write %1: %2").arg(choice->Path, QString::fromStdString(written.error)));
  }
  return written.ok;
}

void RecoveryController::RecoverUnsavedWork() {
  // No path filter here: journals of every image are listed.
  const std::vector<files::RecoverableJournal> found = files::FindRecoverableJournals(Folder());
  if (found.empty()) {
    dialogs_.Inform(tr("There is no unsaved work to recover."));
    return;
  }
  QStringList items;
  for (const files::RecoverableJournal& work : found) {
    const files::RecoveryOrigin& origin = work.Journal.Origin;
    const QString place = origin.Path.empty() ? tr("a new image") : QString::fromStdString(origin.Path);
    items << tr("%1, %2 (%3)").arg(place, DateOf(origin), EditsText(work.Journal.Edits));
  }
  const std::optional<int> chosen =
      dialogs_.ChooseItem(tr("Recover Unsaved Work"), tr("Unsaved work of programs that ended:"), items);
  // Asked only after a choice, so cancelling the list asks nothing about the current changes.
  if (!chosen || !window_.FileMenu().MayDiscardChanges()) {
    return;
  }
  const files::RecoverableJournal& work = found[static_cast<std::size_t>(*chosen)];
  const std::string& path = work.Journal.Origin.Path;
  if (path.empty()) {
    // Work on a new image goes onto a fresh session.
    window_.ResetSession();
  } else if (!QFileInfo::exists(QString::fromStdString(path)) ||
             !window_.Opener().LoadImage(QString::fromStdString(path))) {
    // The file is gone or unreadable: the changes can only become a patch.
    OfferPatch(work, ImageNameOf(work.Journal.Origin, window_.Session()));
    return;
  }
  // Cleared so OfferRecovery makes no second offer for the image opened here.
  opened_ = false;
  // Offer compares the loaded or fresh image with the origin and takes the patch route on a
  // mismatch.
  Offer(work);
}

} // namespace karvel::ui
