/*
 * Reads records from decoded text. The constructor splits the text into lines once, and ReadLine
 * and ReadNumber then share the cursor next_ over them, so calls consume lines in the order they
 * are made. AtEnd only looks ahead and moves nothing. A failed read stores one message naming the
 * file and line, which callers fetch through error() after a nullopt.
 */
#include "firmware/RecordReader.h"

#include <algorithm>
#include <limits>

namespace karvel::firmware {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string Trim(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) {
    ++begin;
  }
  while (end > begin && IsBlank(text[end - 1])) {
    --end;
  }
  return text.substr(begin, end - begin);
}

} // namespace

std::optional<std::int32_t> ParseDecimal(const std::string& text) {
  std::size_t i = 0;
  bool negative = false;
  // At most one leading sign is taken; blanks are not skipped here, so callers trim first.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // Empty text and a lone sign are not numbers.
  if (i == text.size()) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') {
      return std::nullopt;
    }
    value = value * 10 + (text[i] - '0');
    // The limit is INT32_MAX + 1 so that "-2147483648" still parses; the int64 running value
    // cannot overflow before the check stops it.
    if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) {
      return std::nullopt;
    }
  }
  value = negative ? -value : value;
  // Only now is the sign known, so "2147483648" is rejected here while its negative passes.
  if (value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

RecordReader::RecordReader(std::string fileName, const std::string& text) : fileName_(std::move(fileName)) {
  std::size_t start = 0;
  // A final newline adds no empty line: "a\nb\n" gives two lines, "a\n\nb" keeps its empty middle
  // line, and empty text gives none.
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string::npos) {
      end = text.size();
    }
    std::string line = text.substr(start, end - start);
    // Only a CR right before the LF is dropped, so CR LF and LF files give the same lines.
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    lines_.push_back(std::move(line));
    start = end + 1;
  }
}

bool RecordReader::AtEnd() const {
  for (std::size_t i = next_; i < lines_.size(); ++i) {
    if (!Trim(lines_[i]).empty()) {
      return false;
    }
  }
  return true;
}

std::string RecordReader::ReadLine() {
  // Past the end, next_ and the line number still advance, so LastLine keeps counting the empty
  // lines handed out.
  lastLine_ = static_cast<int>(next_) + 1;
  if (next_ >= lines_.size()) {
    ++next_;
    return {};
  }
  return lines_[next_++];
}

std::optional<std::int32_t> RecordReader::ReadNumber(const std::string& what) {
  // Blank lines are skipped, as an integer read skips line ends.
  while (next_ < lines_.size() && Trim(lines_[next_]).empty()) {
    ++next_;
  }
  if (next_ >= lines_.size()) {
    // Named after the file's last line, the one the number should have followed.
    Fail(std::max(static_cast<int>(lines_.size()), 1), "the file ends where " + what + " is due");
    return std::nullopt;
  }
  const std::string& line = lines_[next_];
  std::size_t begin = 0;
  // The line was just found non-blank, so this loop stops inside it.
  while (IsBlank(line[begin])) {
    ++begin;
  }
  std::size_t end = begin;
  while (end < line.size() && !IsBlank(line[end])) {
    ++end;
  }
  const std::string word = line.substr(begin, end - begin);
  // The rest of the line after the word is dropped: the cursor moves to the next line.
  lastLine_ = static_cast<int>(next_) + 1;
  ++next_;
  auto value = ParseDecimal(word);
  if (!value) {
    Fail(lastLine_, "'" + word + "' is not a number (" + what + " is due)");
  }
  return value;
}

std::optional<std::int32_t> RecordReader::ParseField(const std::string& field, int line,
                                                     const std::string& what) {
  // The field is trimmed before parsing, but the message quotes it untrimmed.
  auto value = ParseDecimal(Trim(field));
  if (!value) {
    Fail(line, "'" + field + "' is not a valid integer value (" + what + ")");
  }
  return value;
}

void RecordReader::Fail(int line, const std::string& message) {
  // Each failure overwrites error_, so only the latest message is kept.
  error_ = fileName_ + ", line " + std::to_string(line) + ": " + message;
}

} // namespace karvel::firmware
