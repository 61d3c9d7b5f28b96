#pragma once
// A position in the text of a vkp patch with its line number, and the tests of what stands
// there that the reader of lines and the reader of data fields share. Lines end in CR LF,
// LF or CR; past the end every character reads as NUL.

#include <cstddef>
#include <string_view>

namespace karvel::files {

// The value of a hexadecimal digit (also of a decimal or binary one); -1 for any other
// character.
inline int DigitValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

class VkpCursor {
public:
  explicit VkpCursor(std::string_view text) : text_(text) {}

  // Queries
  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek(std::size_t ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0'; }
  bool StartsWith(std::string_view s) const {
    return text_.substr(at_ < text_.size() ? at_ : text_.size()).starts_with(s);
  }
  int Line() const { return line_; }
  bool AtLineEnd() const { return Peek() == '\r' || Peek() == '\n'; }
  // A blank parts fields; a line end does not.
  bool AtBlank() const { return Peek() == ' ' || Peek() == '\t'; }
  // `;`, `//`, or `#` that does not begin `#pragma`: the rest of the line is a comment.
  bool AtLineComment() const {
    return Peek() == ';' || StartsWith("//") || (Peek() == '#' && !StartsWith("#pragma"));
  }
  bool AtComment() const { return AtLineComment() || StartsWith("/*"); }
  // The end of a statement: the end of the text, of the line, or a comment to the line end.
  bool AtStatementEnd() const { return AtEnd() || AtLineEnd() || AtLineComment(); }
  // A backslash with nothing but blanks after it up to the line end: the line goes on.
  bool AtContinuation() const {
    if (Peek() != '\\') {
      return false;
    }
    std::size_t ahead = 1;
    while (Peek(ahead) == ' ' || Peek(ahead) == '\t') {
      ++ahead;
    }
    const char next = Peek(ahead);
    return next == '\r' || next == '\n';
  }

  // Changes
  // One character on; a line end counts as one line however it is written.
  void Advance(std::size_t count = 1) {
    for (; count > 0 && !AtEnd(); --count) {
      const char c = text_[at_++];
      if (c == '\n' || (c == '\r' && Peek() != '\n')) {
        ++line_;
      }
    }
  }
  void SkipBlanks() {
    while (AtBlank()) {
      Advance();
    }
  }
  void SkipLineEnd() { Advance(StartsWith("\r\n") ? 2 : 1); }
  // To the line end, which stays.
  void SkipToLineEnd() {
    while (!AtEnd() && !AtLineEnd()) {
      Advance();
    }
  }
  // The backslash, the line end after it and the blanks that indent the next line.
  void SkipContinuation() {
    Advance();
    SkipBlanks();
    SkipLineEnd();
    SkipBlanks();
  }

private:
  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
};

} // namespace karvel::files
