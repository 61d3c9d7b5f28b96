/*
 * Loads krv.ini into a Settings value and writes parts of it back. Loading reads the whole file
 * once, parses it with IniLines and pulls each key through Reader's typed getters. Those getters
 * leave the Settings default in place when a key is missing or its text does not parse. Saving
 * reads the current text again, sets only the keys it owns, and writes the whole text back.
 * ParseProfileInt is the one integer rule used for booleans, integers and window places alike.
 */
#include "core/SettingsFile.h"

#include "core/IniLines.h"
#include "platform/Files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace karvel::core {
namespace {

// The whole file; an empty text when it does not exist yet.
std::optional<std::string> ReadExisting(const std::string& path, std::string& error) {
  // The deleter closes the stream on every return path below.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(platform::OpenStream(path, "rb"), &std::fclose);
  if (!file) {
    // A missing file gives empty text, so loading yields all defaults and saving creates the file
    // from nothing.
    if (errno == ENOENT) {
      return std::string();
    }
    error = std::strerror(errno);
    return std::nullopt;
  }
  std::string text;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
    text.append(buffer, got);
  }
  // fread returns 0 both at the end and on an error; ferror tells them apart so a half-read file
  // is never taken as whole.
  if (std::ferror(file.get())) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  return text;
}

class Reader {
public:
  // The writer's own line parser reads the file, so that what it wrote reads back whatever
  // else the file holds (a section bracket left open, a zero byte). Of a key given twice the
  // first counts, as for the writer.
  explicit Reader(const std::string& path) : ini_(Existing(path)) {}

  std::optional<std::string> Text(const char* section, const char* key) const {
    return ini_.Get(section, key);
  }
  void Int(const char* section, const char* key, int& target) const {
    if (auto text = Text(section, key)) {
      // Text that is not a profile integer leaves target untouched, e.g. "abc" keeps defX at 8.
      if (auto value = ParseProfileInt(*text)) {
        target = *value;
      }
    }
  }
  void Bool(const char* section, const char* key, bool& target) const {
    // Seeding with the current value means a missing or invalid key keeps the default; any nonzero
    // integer reads as true, e.g. "2" or "0x10".
    int value = target ? 1 : 0;
    Int(section, key, value);
    target = value != 0;
  }
  void String(const char* section, const char* key, std::string& target) const {
    if (auto text = Text(section, key)) {
      std::string_view value = *text;
      // A value in matching quotes stands for the text between them.
      if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
          value.back() == value.front()) {
        // "'blank.bin'" gives blank.bin; a lone quote or a mismatched pair such as "\"x'" is kept
        // as written.
        value = value.substr(1, value.size() - 2);
      }
      target = std::string(value);
    }
  }

  std::vector<std::string> Keys(const char* section) const { return ini_.Keys(section); }

private:
  // The read error is dropped: an unreadable file loads as all defaults, whereas RewriteSettings
  // refuses to write over it.
  static std::string Existing(const std::string& path) {
    std::string error;
    return ReadExisting(path, error).value_or(std::string());
  }

  IniLines ini_;
};

const char* Flag(bool value) {
  return value ? "1" : "0";
}

// "X,Y,Width,Height", each a profile integer with blanks around it; the inside must have room.
std::optional<WindowPlace> ParseWindowPlace(std::string_view text) {
  std::vector<std::int32_t> numbers;
  // Running while start <= size makes a trailing comma yield an empty last field, which fails to
  // parse; e.g. "10, 20 ,300,200" gives 10, 20, 300, 200, while "10,20,300," is rejected. A
  // missing comma makes min clamp npos to the text's size.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    std::string_view field = text.substr(start, comma - start);
    // A field of blanks only becomes empty and is rejected like any other non-number.
    const std::size_t first = field.find_first_not_of(" \t");
    field = first == std::string_view::npos ? std::string_view()
                                            : field.substr(first, field.find_last_not_of(" \t") + 1 - first);
    const auto value = ParseProfileInt(field);
    if (!value) {
      return std::nullopt;
    }
    numbers.push_back(*value);
    start = comma + 1;
  }
  // Any count other than four, or a width or height of 0 or less, rejects the whole key; X and Y
  // may be negative.
  if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) {
    return std::nullopt;
  }
  return WindowPlace{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string WindowPlaceText(const WindowPlace& place) {
  return std::to_string(place.X) + "," + std::to_string(place.Y) + "," + std::to_string(place.Width) + "," +
         std::to_string(place.Height);
}

} // namespace

// Case-blind ordering makes "Main" and "MAIN" one map key, so emplace keeps whichever comes first.
bool IniNameLess::operator()(const std::string& a, const std::string& b) const {
  return std::ranges::lexicographical_compare(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

// The sign comes before the prefix: "-0x10" gives -16 and "+$FF" gives 255, while "0x-5" and ""
// give nothing. The magnitude is read into 64 bits, so "-2147483648" fits but "2147483648" is
// rejected by the range check.
std::optional<std::int32_t> ParseProfileInt(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    base = 16;
    text.remove_prefix(2);
  } else if (text.starts_with("$")) {
    base = 16;
    text.remove_prefix(1);
  }
  // from_chars would take a second sign; only digits may follow.
  if (text.empty() || text.front() == '-' || text.front() == '+') {
    return std::nullopt;
  }
  std::int64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

Settings LoadSettings(const std::string& path) {
  // Each field starts at its Settings default, and each getter overrides it only with a usable
  // value.
  const Reader ini(path);
  Settings s;
  ini.Bool("Options", "AutoWrite", s.AutoWrite);
  ini.Bool("Options", "Zoomx2", s.Zoomx2);
  ini.Bool("Options", "SizePrefix", s.SizePrefix);
  ini.Bool("Options", "AddrPrefix", s.AddrPrefix);
  ini.Bool("Options", "Test", s.Test);
  ini.Bool("Defaults", "TCI", s.TCI);
  ini.Bool("Defaults", "HWB", s.HWB);
  ini.Bool("Defaults", "ACWC", s.ACWC);
  ini.Int("Defaults", "defX", s.defX);
  ini.Int("Defaults", "defY", s.defY);
  ini.Int("Defaults", "FileSize", s.FileSize);
  ini.String("Defaults", "FileName", s.FileName);
  ini.String("Defaults", "LFlang", s.LFlang);
  ini.Bool("Vkp", "SmartMode", s.SmartMode);
  ini.Bool("Vkp", "SafeMode", s.SafeMode);
  ini.Int("Vkp", "Align", s.Align);
  ini.Bool("Options", "F16", s.F16);
  ini.String("Options", "Language", s.Language);
  // A malformed place is skipped rather than failing the load, so that window falls back to
  // wherever the caller places it.
  for (const std::string& key : ini.Keys("Windows")) {
    if (const auto place = ParseWindowPlace(ini.Text("Windows", key.c_str()).value_or(""))) {
      s.Windows.emplace(key, *place);
    }
  }
  return s;
}

namespace {

// Replaces the lines set writes and keeps every other line as it was.
template <typename Setter> WriteResult RewriteSettings(const std::string& path, const Setter& set) {
  // Only a missing file counts as empty; any other read error returns before anything is written.
  std::string error;
  const auto existing = ReadExisting(path, error);
  if (!existing) {
    // Never replace a file whose other lines could not be read.
    return WriteResult{false, error};
  }
  // Building from the existing text keeps comments, unknown keys and other sections; set then
  // changes only its own keys.
  IniLines ini(*existing);
  set(ini);
  return WriteFileAtomic(path, ini.Text());
}

} // namespace

// Only Language is set, so the other options of this run are not written by this call.
WriteResult SaveLanguage(const std::string& path, const std::string& language) {
  return RewriteSettings(path, [&](IniLines& ini) { ini.Set("Options", "Language", language); });
}

// The Defaults keys and Language are never written here, so Defaults stay as the user edited them
// and Language stays as the file or SaveLanguage left it.
WriteResult SaveSettings(const std::string& path, const Settings& settings) {
  return RewriteSettings(path, [&](IniLines& ini) {
    ini.Set("Options", "AutoWrite", Flag(settings.AutoWrite));
    ini.Set("Options", "Zoomx2", Flag(settings.Zoomx2));
    ini.Set("Options", "SizePrefix", Flag(settings.SizePrefix));
    ini.Set("Options", "AddrPrefix", Flag(settings.AddrPrefix));
    ini.Set("Options", "Test", Flag(settings.Test));
    ini.Set("Options", "F16", Flag(settings.F16));
    ini.Set("Vkp", "SmartMode", Flag(settings.SmartMode));
    ini.Set("Vkp", "SafeMode", Flag(settings.SafeMode));
    ini.Set("Vkp", "Align", std::to_string(settings.Align));
    // Places are added or replaced, never removed: a window key in the file but absent from the
    // map keeps its old line.
    for (const auto& [key, place] : settings.Windows) {
      ini.Set("Windows", key, WindowPlaceText(place));
    }
  });
}

} // namespace karvel::core
