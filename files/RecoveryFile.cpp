#include "files/RecoveryFile.h"

#include "core/FileHandle.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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
  const fs::path canonical = fs::weakly_canonical(path, ec);
  return ec ? path : canonical.string();
}

// A name no other process or image uses: the process id and 64 random bits.
std::string JournalName() {
  std::random_device random;
  const std::uint64_t bits = (std::uint64_t{random()} << 32) | random();
  char name[48];
  std::snprintf(name, sizeof name, "%ld-%016llx%s", static_cast<long>(::getpid()),
                static_cast<unsigned long long>(bits), kExtension);
  return name;
}

} // namespace

std::string PrepareRecoveryFolder(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    return ec.message();
  }
  // Unsaved work is nobody else's business, whoever made the folder.
  if (::chmod(folder.c_str(), 0700) != 0) {
    return SystemReason(errno);
  }
  return {};
}

RecoveryFile::RecoveryFile(const std::string& folder, const RecoveryOrigin& origin) : origin_(origin) {
  if (!origin_.Path.empty()) {
    origin_.Path = CanonicalPath(origin_.Path);
  }
  if (std::string reason = PrepareRecoveryFolder(folder); !reason.empty()) {
    error_ = std::move(reason);
    return;
  }
  path_ = (fs::path(folder) / JournalName()).string();
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    error_ = SystemReason(errno);
    return;
  }
  // Held while the journal is in use; the system lets go of it however the program ends.
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    error_ = SystemReason(errno);
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
    return;
  }
  WriteRecord(EncodeRecoveryHeader(origin_));
  thread_ = std::thread([this] { Drain(); });
}

RecoveryFile::~RecoveryFile() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) {
    thread_.join();
  }
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

std::string RecoveryFile::Error() const {
  const std::lock_guard lock(mutex_);
  return error_;
}

void RecoveryFile::Append(RecordKind kind, std::vector<RecoveryWrite> writes) {
  std::size_t bytes = 0;
  for (const RecoveryWrite& write : writes) {
    bytes += 2 * write.New.size();
  }
  std::unique_lock lock(mutex_);
  if (fd_ < 0 || stop_) {
    return;
  }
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
  idle_.wait(lock, [this] { return (queue_.empty() && !busy_) || !thread_.joinable(); });
}

void RecoveryFile::Remove() {
  {
    std::unique_lock lock(mutex_);
    queue_.clear();
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) {
    thread_.join();
  }
  if (!path_.empty() && fd_ >= 0) {
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
  }
}

// Runs on the caller's thread while nothing is queued, else only on the journal's thread.
void RecoveryFile::WriteRecord(const std::vector<std::uint8_t>& record) {
  std::size_t done = 0;
  while (done < record.size()) {
    const ssize_t n = ::write(fd_, record.data() + done, record.size() - done);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      const std::lock_guard lock(mutex_);
      error_ = SystemReason(n < 0 ? errno : EIO);
      return;
    }
    done += static_cast<std::size_t>(n);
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
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    if (entry.path().extension() != kExtension || !entry.is_regular_file(ec)) {
      continue;
    }
    const std::string file = entry.path().string();
    const core::FileHandle handle(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    // A journal whose writer still runs stays locked by it.
    if (!handle.IsOpen() || ::flock(handle.Get(), LOCK_SH | LOCK_NB) != 0) {
      continue;
    }
    core::ByteBuffer bytes;
    if (handle.ReadToEnd(bytes) != 0) {
      continue;
    }
    std::optional<RecoveryJournal> journal = ReadRecoveryJournal({bytes.data(), bytes.size()});
    if (journal && journal->Edits == 0) {
      // Left by a writer that ended before its first change was written: nothing to offer.
      ::unlink(file.c_str());
      continue;
    }
    if (!journal || (!wanted.empty() && journal->Origin.Path != wanted)) {
      continue;
    }
    found.emplace_back(entry.last_write_time(ec), RecoverableJournal{file, std::move(*journal)});
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<RecoverableJournal> journals;
  for (auto& [time, journal] : found) {
    journals.push_back(std::move(journal));
  }
  return journals;
}

void RemoveJournal(const std::string& file) {
  const core::FileHandle handle(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (handle.IsOpen() && ::flock(handle.Get(), LOCK_EX | LOCK_NB) == 0) {
    ::unlink(file.c_str());
  }
}

} // namespace karvel::files
