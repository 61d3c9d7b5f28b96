#pragma once
// Reads a database or plug-in file line by line: whole text lines, and numbers read as a
// text file's integer read does (leading blanks and line ends skipped, decimal, the rest of
// the line skipped). Problems come back as messages naming the file and the line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace karvel::firmware {

class RecordReader {
public:
  // text is the decoded file (UTF-8); CR LF and LF both end a line.
  RecordReader(std::string fileName, const std::string& text);

  // True when nothing but blanks and line ends is left.
  bool AtEnd() const;
  // The next line whole; past the end of the file an empty line.
  std::string ReadLine();
  // 1-based number of the line the last ReadLine returned or the last number came from.
  int LastLine() const { return lastLine_; }

  // The next number (what names it in a message); nullopt with error() set when the next
  // word is not a decimal number or the file ends first.
  std::optional<std::int32_t> ReadNumber(const std::string& what);

  // A fixed-width field of a line taken as a decimal number, blanks around it allowed.
  std::optional<std::int32_t> ParseField(const std::string& field, int line, const std::string& what);

  const std::string& error() const { return error_; }

private:
  void Fail(int line, const std::string& message);

  std::string fileName_;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  int lastLine_ = 0;
  std::string error_;
};

// A decimal number with an optional sign that fits 32 bits, else nullopt.
std::optional<std::int32_t> ParseDecimal(const std::string& text);

} // namespace karvel::firmware
