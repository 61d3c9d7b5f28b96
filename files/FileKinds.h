#pragma once
// Every kind of file the program reads or writes, in one table: the filters its file dialogs
// show ("description|patterns" pairs joined by "|"; "*" stands for every name, since on Linux
// many files have no extension), the extension a typed name without one gets, and the
// functions that read and write it. The window's dialogs and karvel-cli's help take them from
// here.

#include <array>
#include <string_view>

namespace karvel::files {

enum class FileKind { Image, Plugin, VkpPatch, BdfFont, PngSheet, FontFile };

struct FileKindRow {
  FileKind Kind;
  std::string_view OpenFilter; // what an open dialog lists; empty when the program reads none
  std::string_view SaveFilter; // what a save dialog lists; empty when the program writes none
  std::string_view Extension;  // empty when a typed name is taken as it is
  std::string_view ReadBy;
  std::string_view WrittenBy;
};

inline constexpr std::array<FileKindRow, 6> kFileKinds{{
    // Filter index 1 of the save filter is "binary file", 2 is "flash file".
    {FileKind::Image, "binary and flash files|*.bin;*.fls|all files|*", "binary file|*.bin|flash file|*.fls",
     "bin", "fonts::LoadImage, files::MergeIn", "files::SaveImage, files::SaveBlock"},
    {FileKind::Plugin, "KRV plugins|*.krp", "", "krp", "firmware::LoadPlugin", ""},
    {FileKind::VkpPatch, "v_klay patch|*.vkp|all files|*", "v_klay patch|*.vkp", "vkp", "files::ReadVkpPatch",
     "files::SaveVkpText"},
    {FileKind::BdfFont, "", "BDF font|*.bdf", "bdf", "", "files::BdfText"},
    {FileKind::PngSheet, "PNG image|*.png", "PNG image|*.png", "png", "files::ReadSetSheetPng",
     "files::SetSheetPng"},
    {FileKind::FontFile, "Font file|*.bdf;*.pcf;*.pcf.gz;*.otb;*.ttf;*.otf|All files|*", "", "",
     "files::ReadFontGlyphs", ""},
}};

constexpr const FileKindRow& FileKindOf(FileKind kind) {
  return kFileKinds[static_cast<std::size_t>(kind)];
}

} // namespace karvel::files
