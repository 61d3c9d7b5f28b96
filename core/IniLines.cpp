/*
 * Splits the INI text into lines that each keep their own line end, and answers every query by
 * rescanning those lines through Parse, so the lines and the chosen newline_ are the only state.
 * Get, Keys and Set walk the lines in order and switch an in-section flag at each header, which is
 * how a section given more than once reads as one. Set edits one body in place or adds whole lines
 * through InsertLine. Text joins bodies and endings back, so untouched lines come out byte for
 * byte as read.
 */
#include "core/IniLines.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace karvel::core {
namespace {

// Removed only from the first line and before trimming, so a marked file's first header still
// parses.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && blank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// std::equal with both ranges compares lengths too, so names of different lengths never match;
// only single bytes are folded by tolower.
bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

} // namespace

// The loop stops once text is empty, so "a\n" gives one line {"a", "\n"} and Text returns "a\n"
// again; a text with no line end at all leaves newline_ at its default "\r\n".
IniLines::IniLines(std::string_view text) {
  bool endingChosen = false;
  while (!text.empty()) {
    // A line ends at "\r\n", "\n" or a lone "\r", as the reader sees it.
    const std::size_t end = text.find_first_of("\r\n");
    Line line;
    if (end == std::string_view::npos) {
      line.body = std::string(text);
      text = {};
    } else {
      // The "\n" must lie inside the view to count, so a "\r" as the very last byte is a lone "\r"
      // ending.
      const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
      line.body = std::string(text.substr(0, end));
      line.ending = crlf ? "\r\n" : std::string(1, text[end]);
      text.remove_prefix(end + line.ending.size());
      // New lines follow the file's own line ends.
      if (!endingChosen) {
        newline_ = line.ending;
        endingChosen = true;
      }
    }
    lines_.push_back(std::move(line));
  }
}

// Blank lines, comments, a '[' with no ']' and a line with no '=' are all Other; the name is a
// view into lines_ and lives only until that line changes.
IniLines::Parsed IniLines::Parse(std::size_t index) const {
  std::string_view body = lines_[index].body;
  if (index == 0 && body.starts_with(kUtf8Bom)) {
    body.remove_prefix(kUtf8Bom.size());
  }
  body = Trim(body);
  if (body.empty() || body.front() == ';' || body.front() == '#') {
    return {};
  }
  if (body.front() == '[') {
    const std::size_t close = body.find(']');
    if (close == std::string_view::npos) {
      return {};
    }
    // For "[ Main ]x", close is 7 and the name is Trim of body[1..6], "Main"; text after ']' is
    // ignored.
    return {Kind::Section, Trim(body.substr(1, close - 1))};
  }
  const std::size_t equals = body.find('=');
  // body is already trimmed here, so equals == 0 rejects every line whose key name would be empty.
  if (equals == std::string_view::npos || equals == 0) {
    return {};
  }
  return {Kind::Key, Trim(body.substr(0, equals))};
}

std::optional<std::string> IniLines::Get(std::string_view section, std::string_view key) const {
  bool inSection = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Parsed parsed = Parse(i);
    if (parsed.kind == Kind::Section) {
      inSection = SameName(parsed.name, section);
    } else if (inSection && parsed.kind == Kind::Key && SameName(parsed.name, key)) {
      const std::string_view body = lines_[i].body;
      // Parse found an '=' on this line, so find cannot return npos; the value is everything after
      // the first '=', so "k=a=b" gives "a=b".
      return std::string(Trim(body.substr(body.find('=') + 1)));
    }
  }
  return std::nullopt;
}

std::vector<std::string> IniLines::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  bool inSection = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Parsed parsed = Parse(i);
    if (parsed.kind == Kind::Section) {
      inSection = SameName(parsed.name, section);
    } else if (inSection && parsed.kind == Kind::Key &&
               std::ranges::none_of(keys,
                                    [&](const std::string& key) { return SameName(key, parsed.name); })) {
      // none_of keeps the first spelling of each key met in any occurrence of the section,
      // comparing without case.
      keys.emplace_back(parsed.name);
    }
  }
  return keys;
}

void IniLines::InsertLine(std::size_t at, std::string body) {
  // The line before the new one may have been the last, without a line end.
  if (at > 0 && lines_[at - 1].ending.empty()) {
    lines_[at - 1].ending = newline_;
  }
  // Every new line takes newline_ as its ending, even the last one, so after an append the text
  // ends with a line end.
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(body), newline_});
}

void IniLines::Set(std::string_view section, std::string_view key, std::string_view value) {
  std::string text = std::string(key) + "=" + std::string(value);
  int occurrences = 0; // headers of this section seen so far
  bool inSection = false;
  std::optional<std::size_t> insertAt; // after the last key of the section's first occurrence
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Parsed parsed = Parse(i);
    if (parsed.kind == Kind::Section) {
      inSection = SameName(parsed.name, section);
      // insertAt starts right after the first header, so a key is placed there when the first
      // occurrence holds no keys yet.
      if (inSection && ++occurrences == 1) {
        insertAt = i + 1;
      }
    } else if (inSection && parsed.kind == Kind::Key) {
      if (SameName(parsed.name, key)) {
        // The whole body is replaced, so spacing around the old key and value is not kept, while
        // the line's ending is.
        lines_[i].body = std::move(text);
        return;
      }
      // Only key lines of the first occurrence move insertAt, so a new key goes right after the
      // last of them, before any trailing comments or blanks.
      if (occurrences == 1) {
        insertAt = i + 1;
      }
    }
  }
  if (insertAt) {
    InsertLine(*insertAt, std::move(text));
    return;
  }
  // A new section is preceded by one blank line unless the text is empty or already ends with a
  // line of blanks only.
  if (!lines_.empty() && !Trim(lines_.back().body).empty()) {
    InsertLine(lines_.size(), "");
  }
  InsertLine(lines_.size(), "[" + std::string(section) + "]");
  InsertLine(lines_.size(), std::move(text));
}

std::string IniLines::Text() const {
  std::string text;
  for (const auto& line : lines_) {
    text += line.body;
    text += line.ending;
  }
  return text;
}

} // namespace karvel::core
