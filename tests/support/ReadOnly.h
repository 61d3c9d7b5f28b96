#pragma once
// Makes a file or folder unwritable for the duration of a scope, also for root: root
// ignores permission bits, so there the immutable attribute is set instead. Available()
// tells whether the file system supports either.

#include <filesystem>

namespace karvel::testing {

class ReadOnly {
public:
  explicit ReadOnly(std::filesystem::path path);
  ~ReadOnly();
  ReadOnly(const ReadOnly&) = delete;
  ReadOnly& operator=(const ReadOnly&) = delete;

  // False when the file system offers no way to make the path unwritable for this user.
  bool Available() const { return applied_; }

private:
  std::filesystem::path path_;
  bool immutable_ = false;
  bool applied_ = false;
};

} // namespace karvel::testing
