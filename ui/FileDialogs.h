#pragma once
// Titles, filters and default extensions of the file dialogs that open an image, save one
// and load a plug-in. Filters list "description|patterns" pairs joined by "|".

namespace karvel::ui {

struct FileDialogSpec {
  const char* Title;
  const char* Filter;
  const char* DefaultExtension;
};

inline constexpr FileDialogSpec kOpenImageDialog{"Open binary file",
                                                 "binary and flash files|*.bin;*.fls|all files|*.*", "bin"};
// Filter index 1 is "binary file", 2 is "flash file".
inline constexpr FileDialogSpec kSaveImageDialog{"Save binary file", "binary file|*.bin|flash file|*.fls",
                                                 "bin"};
inline constexpr FileDialogSpec kPluginDialog{"Load KRV plugin", "KRV plugins|*.krp", "krp"};

} // namespace karvel::ui
