/*
 * Keeps one image's recovery journal in a private, locked file, and finds or deletes journals
 * whose writers have ended. The constructor prepares the folder, opens a freshly named file, takes
 * an exclusive lock, writes the header and starts the Drain thread. Append writes a small record
 * on the caller's thread when nothing is queued or being written, and otherwise queues it for
 * Drain. mutex_ guards the queue, busy_, stop_ and error_; wake_ rouses Drain and idle_ rouses
 * Flush. Remove and the destructor both stop and join the thread, and only Remove deletes the
 * file.
 */
#include "files/RecoveryFile.h"

#include "core/FileHandle.h"
#include "platform/Environment.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace karvel::files {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExtension = ".krj";

std::string SystemReason(int error) {
  return std::strerror(error);
}

// The same file as path names, where it can be told; else path as it is.
std::string CanonicalPath(const std::string& path) {
  std::error_code ec;
  // weakly_canonical also resolves paths whose last parts do not exist; on error the path is kept
  // as given.
  const fs::path canonical = fs::weakly_canonical(platform::PathFromUtf8(path), ec);
  return ec ? path : platform::Utf8FromPath(canonical);
}

// A name no other process or image uses: the process id and 64 random bits.
std::string JournalName() {
  std::random_device random;
  // Two draws of random_device fill the high and low halves.
  const std::uint64_t bits = (std::uint64_t{random()} << 32) | random();
  char name[48];
  std::snprintf(name, sizeof name, "%ld-%016llx%s", platform::ProcessId(),
                static_cast<unsigned long long>(bits), kExtension);
  return name;
}

} // namespace

std::string PrepareRecoveryFolder(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(platform::PathFromUtf8(folder), ec);
  if (ec) {
    return ec.message();
  }
  // Unsaved work is nobody else's business, whoever made the folder.
  if (const int error = platform::MakeFolderPrivate(folder); error != 0) {
    return SystemReason(error);
  }
  return {};
}

RecoveryFile::RecoveryFile(const std::string& folder, const RecoveryOrigin& origin) : origin_(origin) {
  // The path is canonicalised once here, so FindRecoverableJournals can compare it with a
  // canonical imagePath.
  if (!origin_.Path.empty()) {
    origin_.Path = CanonicalPath(origin_.Path);
  }
  if (std::string reason = PrepareRecoveryFolder(folder); !reason.empty()) {
    error_ = std::move(reason);
    return;
  }
  path_ = platform::Utf8FromPath(platform::PathFromUtf8(folder) / JournalName());
  int error = 0;
  file_ = platform::OpenFile(path_, platform::OpenFor::PrivateJournal, error);
  if (file_ == platform::kNoFile) {
    error_ = SystemReason(error);
    return;
  }
  // Held while the journal is in use; the system lets go of it however the program ends.
  if (!platform::TryLockFile(file_, true)) {
    error_ = SystemReason(EWOULDBLOCK);
    platform::RemoveFile(path_);
    platform::CloseFile(file_);
    file_ = platform::kNoFile;
    return;
  }
  // The header is written before Drain starts, so it precedes every record.
  WriteRecord(EncodeRecoveryHeader(origin_));
  thread_ = std::thread([this] { Drain(); });
}

RecoveryFile::~RecoveryFile() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
  }
  // Drain, once stopped, still writes everything queued before it exits; the file is closed but
  // kept.
  wake_.notify_all();
  if (thread_.joinable()) {
    thread_.join();
  }
  if (file_ != platform::kNoFile) {
    platform::CloseFile(file_);
  }
}

std::string RecoveryFile::Error() const {
  const std::lock_guard lock(mutex_);
  return error_;
}

void RecoveryFile::Append(RecordKind kind, std::vector<RecoveryWrite> writes) {
  std::size_t bytes = 0;
  for (const RecoveryWrite& write : writes) {
    // Old and New share New's length in the encoding, so each write costs twice that.
    bytes += 2 * write.New.size();
  }
  std::unique_lock lock(mutex_);
  if (file_ == platform::kNoFile || stop_) {
    return;
  }
  // Writing here is allowed only with an empty queue and Drain between records; otherwise this
  // record could overtake queued ones. With kDirectLimit at 65536, one write of 32768 new bytes
  // goes direct and one of 32769 is queued.
  if (queue_.empty() && !busy_ && bytes <= kDirectLimit) {
    lock.unlock();
    WriteRecord(EncodeRecoveryRecord(kind, writes));
    return;
  }
  queue_.push_back({kind, std::move(writes)});
  lock.unlock();
  wake_.notify_one();
}

void RecoveryFile::Flush() {
  std::unique_lock lock(mutex_);
  // Also returns at once when no thread was started, as after a failed constructor.
  idle_.wait(lock, [this] { return (queue_.empty() && !busy_) || !thread_.joinable(); });
}

void RecoveryFile::Remove() {
  {
    std::unique_lock lock(mutex_);
    // Queued records are dropped, since the file is deleted below.
    queue_.clear();
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) {
    thread_.join();
  }
  if (!path_.empty() && file_ != platform::kNoFile) {
    platform::RemoveFile(path_);
    platform::CloseFile(file_);
    file_ = platform::kNoFile;
  }
}

// Runs on the caller's thread while nothing is queued, else only on the journal's thread.
void RecoveryFile::WriteRecord(const std::vector<std::uint8_t>& record) {
  if (const int error = platform::WriteAll(file_, record.data(), record.size()); error != 0) {
    const std::lock_guard lock(mutex_);
    error_ = SystemReason(error);
  }
}

void RecoveryFile::Drain() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (queue_.empty()) {
      break; // stopping, and everything is written
    }
    Queued record = std::move(queue_.front());
    queue_.pop_front();
    // busy_ marks the record in flight while the lock is dropped, so Append will not write around
    // it and Flush will not return early.
    busy_ = true;
    lock.unlock();
    WriteRecord(EncodeRecoveryRecord(record.Kind, record.Writes));
    lock.lock();
    busy_ = false;
    if (queue_.empty()) {
      idle_.notify_all();
    }
  }
  idle_.notify_all();
}

std::vector<RecoverableJournal> FindRecoverableJournals(const std::string& folder,
                                                        const std::string& imagePath) {
  std::vector<std::pair<fs::file_time_type, RecoverableJournal>> found;
  const std::string wanted = imagePath.empty() ? std::string() : CanonicalPath(imagePath);
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(platform::PathFromUtf8(folder), ec)) {
    if (entry.path().extension() != kExtension || !entry.is_regular_file(ec)) {
      continue;
    }
    const std::string file = platform::Utf8FromPath(entry.path());
    int error = 0;
    const auto handle = core::FileHandle::Open(file, platform::OpenFor::Reading, error);
    // A journal whose writer still runs stays locked by it.
    if (!handle.IsOpen() || !platform::TryLockFile(handle.Get(), false)) {
      continue;
    }
    core::ByteBuffer bytes;
    if (handle.ReadToEnd(bytes) != 0) {
      continue;
    }
    std::optional<RecoveryJournal> journal = ReadRecoveryJournal({bytes.data(), bytes.size()});
    if (journal && journal->Edits == 0) {
      // Left by a writer that ended before its first change was written: nothing to offer.
      platform::RemoveFile(file);
      continue;
    }
    if (!journal || (!wanted.empty() && journal->Origin.Path != wanted)) {
      continue;
    }
    // On error last_write_time gives the earliest time point, so such a journal sorts last.
    found.emplace_back(entry.last_write_time(ec), RecoverableJournal{file, std::move(*journal)});
  }
  // Descending times put the newest first; stable_sort keeps directory order among equal times.
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<RecoverableJournal> journals;
  for (auto& [time, journal] : found) {
    journals.push_back(std::move(journal));
  }
  return journals;
}

void RemoveJournal(const std::string& file) {
  int error = 0;
  const auto handle = core::FileHandle::Open(file, platform::OpenFor::Reading, error);
  // The exclusive lock fails while another handle holds a lock on the file, so a journal taken up
  // again is not deleted.
  if (handle.IsOpen() && platform::TryLockFile(handle.Get(), true)) {
    platform::RemoveFile(file);
  }
}

} // namespace karvel::files
