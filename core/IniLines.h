#pragma once
// An INI text kept line by line so that setting a key changes that one line and leaves every
// other byte of the file as it was: comments, blank lines, spacing, unknown keys and line
// ends. Lines are read the way the settings reader reads them: sections and keys match
// without regard to case, a line starting with ';' or '#' is a comment, and of keys given
// more than once the first counts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace karvel::core {

class IniLines {
public:
  explicit IniLines(std::string_view text);

  // The value of the first line of key in section, blanks around it removed; nothing when no
  // occurrence of the section holds the key.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  // The keys of every occurrence of section, each once, as first written.
  std::vector<std::string> Keys(std::string_view section) const;

  // Rewrites the first line of key in section as "key=value". A missing key goes after the
  // last key of the section's first occurrence, a missing section to the end of the text.
  void Set(std::string_view section, std::string_view key, std::string_view value);

  std::string Text() const;

private:
  struct Line {
    std::string body;
    std::string ending; // "\r\n", "\n", "\r", or empty for a last line without one
  };
  enum class Kind { Other, Section, Key };
  struct Parsed {
    Kind kind = Kind::Other;
    std::string_view name; // section or key name, trimmed
  };

  Parsed Parse(std::size_t index) const;
  void InsertLine(std::size_t at, std::string body);

  std::vector<Line> lines_;
  std::string newline_ = "\r\n";
};

} // namespace karvel::core
