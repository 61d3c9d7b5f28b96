#pragma once
// The recovery journal of one open image on disk, written while the image has unsaved
// changes. Each process and image has a file of its own in the recovery folder, locked while
// the journal is in use, so that windows and programs never mix their journals and a journal
// whose writer has ended (whichever way) can be told from one in use.
//
// Small records are written at once on the caller's thread; a record of many bytes (a Merge
// of a whole image) is handed to a thread of the journal's own, which encodes and writes it,
// and so is every record after it until that thread has caught up, so that the records stay
// in order.

#include "files/RecoveryJournal.h"
#include "platform/Files.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace karvel::files {

class RecoveryFile {
public:
  // Records of more bytes than this are written off the caller's thread.
  static constexpr std::size_t kDirectLimit = std::size_t{64} << 10;

  // Creates the folder (mode 0700) and a new journal file in it for origin; Error() says why
  // when that failed, and the journal then writes nothing.
  RecoveryFile(const std::string& folder, const RecoveryOrigin& origin);
  // Writes what is still queued and closes the file, which stays for a later start.
  ~RecoveryFile();
  RecoveryFile(const RecoveryFile&) = delete;
  RecoveryFile& operator=(const RecoveryFile&) = delete;

  // Queries
  const std::string& Path() const { return path_; }
  const RecoveryOrigin& Origin() const { return origin_; }
  // Why the journal cannot be written; empty while it can.
  std::string Error() const;

  // Changes
  void Append(RecordKind kind, std::vector<RecoveryWrite> writes);
  // Returns once every record appended so far is in the file.
  void Flush();
  // Closes and deletes the file: the changes were saved or discarded.
  void Remove();

private:
  void WriteRecord(const std::vector<std::uint8_t>& record);
  void Drain();

  RecoveryOrigin origin_;
  std::string path_;
  platform::NativeFile file_ = platform::kNoFile;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  struct Queued {
    RecordKind Kind;
    std::vector<RecoveryWrite> Writes;
  };
  std::deque<Queued> queue_;
  bool busy_ = false; // the thread is writing a record taken from the queue
  bool stop_ = false;
  std::string error_;
  std::thread thread_;
};

// The folder for recovery journals (created with mode 0700, made so when it is not); empty
// when it is fine, else why not.
std::string PrepareRecoveryFolder(const std::string& folder);

// A journal left by a writer that has ended.
struct RecoverableJournal {
  std::string File; // the journal's file
  RecoveryJournal Journal;
};

// The journals in folder that no running program holds, newest first; for imagePath only
// those made on that file (the same file by its canonical path), for an empty one all.
std::vector<RecoverableJournal> FindRecoverableJournals(const std::string& folder,
                                                        const std::string& imagePath = {});

// Deletes a journal found by FindRecoverableJournals, unless a program took it up meanwhile.
void RemoveJournal(const std::string& file);

} // namespace karvel::files
