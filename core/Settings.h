#pragma once
// The settings file krv.ini: the options, the defaults of a blank image and the vkp export
// options. Read at start-up and at every New; the options are written back at exit.

#include <cstdint>
#include <map>
#include <string>

namespace karvel::core {

// Where a window stood: the top-left corner of its frame and the size of its inside, in the
// desktop's pixels.
struct WindowPlace {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;

  bool operator==(const WindowPlace&) const = default;
};

// Key names of krv.ini match without regard to case.
struct IniNameLess {
  bool operator()(const std::string& a, const std::string& b) const;
};

using WindowPlaces = std::map<std::string, WindowPlace, IniNameLess>;

struct Settings {
  // [Options]
  bool AutoWrite = false;
  bool Zoomx2 = true;
  bool SizePrefix = true;
  bool AddrPrefix = false;
  bool Test = false;
  // [Defaults], only read
  bool TCI = false;
  bool HWB = false;
  bool ACWC = true;
  int defX = 8;
  int defY = 12;
  std::int32_t FileSize = 2112;
  std::string FileName = "blank.bin";
  std::string LFlang;
  // [Vkp]
  bool SmartMode = true;
  bool SafeMode = true;
  int Align = 16;
  // [Options], read and written back unchanged
  bool F16 = true;
  // [Options], the window's language ("eng", "rus", "ger", "gre"); empty follows the
  // system. Written only when the user chooses one.
  std::string Language;
  // [Windows], read and written back: one key per window, "X,Y,Width,Height" where it stood
  // when last closed.
  WindowPlaces Windows;

  bool operator==(const Settings&) const = default;
};

} // namespace karvel::core
