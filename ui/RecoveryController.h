#pragma once
// Recovery of unsaved work in the window: keeps the journal of the open image while it has
// unsaved changes, offers the work a program that ended without saving left on an image when
// that image is opened ("NAME has unsaved changes from DATE (N edits). Recover them?"), and
// lists every such piece of work under File > Recover Unsaved Work.... Work whose file has
// changed since can only be saved as a vkp patch or discarded.

#include "files/RecoveryFile.h"
#include "files/RecoveryRecorder.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace karvel::ui {

class MainWindow;
class UserDialogs;

class RecoveryController : public QObject {
  Q_OBJECT
public:
  RecoveryController(MainWindow& window, UserDialogs& dialogs);

  // Queries
  // The journal of this window's unsaved changes; empty while there are none.
  std::string JournalFile() const { return recorder_ ? recorder_->JournalFile() : std::string(); }

  // Changes
  // After an image was opened: offers the newest work left on it, once.
  void OfferRecovery();
  // File > Recover Unsaved Work...
  void RecoverUnsavedWork();
  // The window closes with nothing the user wants to keep: the journal goes.
  void Discard();
  // The program ends on a signal: everything journaled is written, and the journal stays.
  void Flush();

private:
  files::RecoveryRecorder& Recorder();
  std::string Folder() const;
  void Offer(const files::RecoverableJournal& found);
  void OfferPatch(const files::RecoverableJournal& found, const QString& name);
  // Asks question with the buttons first, Discard and Not Now: first runs act, after which the
  // work goes when act says it is done; Discard removes the work; Not Now keeps it.
  void Decide(const QString& question, const QString& first, const files::RecoverableJournal& found,
              const std::function<bool()>& act);
  bool SavePatch(const files::RecoveryJournal& journal);
  void ShowStrokes();

  MainWindow& window_;
  UserDialogs& dialogs_;
  std::unique_ptr<files::RecoveryRecorder> recorder_;
  bool opened_ = false; // an image was opened since the last offer
};

} // namespace karvel::ui
