#pragma once
// Which font file and pixel size feed each font of the image when a whole family of font files
// restyles the phone: a bitmap strike as tall as the font, else the tallest shorter one
// (centred in the cell), else an outline font rendered at the font's height. A font whose name
// says bold takes the files whose own weight says bold, when any is given. The user may leave a
// font or a set out, or give it a file of the family.

#include "files/FontFile.h"

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace karvel::files {

// A file offered for the import, as the user named it.
struct FamilyFile {
  std::string Name;
  FontFileFacts Facts;
  bool ForEveryFont = true; // false: only for the fonts and sets the user gives it to
};

// A font of the image's font table with the rows of its character sets.
struct FamilyTarget {
  int Font = 0;
  int Height = 0;
  std::string Name;
  std::vector<int> Sets;
};

// How the chosen size meets the font's height.
enum class FamilyFit {
  Exact,   // a strike as tall as the font
  Smaller, // the tallest shorter strike, centred in the cell
  Larger,  // only for a file the user gave: its shortest strike, cropped where it spills over
  Outline, // rendered at the font's height
  NoFile,  // no file of the family fits
  LeftOut, // the user left it out
};

struct FamilySource {
  FamilyFit Fit = FamilyFit::NoFile;
  int File = -1; // index into the files; -1 when nothing is imported
  int PixelSize = 0;
  bool Imports() const { return File >= 0; }
  bool operator==(const FamilySource&) const = default;
};

struct PlannedSet {
  int Set = 0;
  FamilySource Source;
};

struct PlannedFont {
  int Font = 0;
  int Height = 0;
  std::string Name;
  FamilySource Source;
  std::vector<PlannedSet> Sets; // each takes the font's source unless the user chose otherwise
};

// What the user changed in the plan; fonts and sets by row, files by index.
struct FamilyChoices {
  std::map<int, int> FontFiles;
  std::set<int> LeftOutFonts;
  std::map<std::pair<int, int>, int> SetFiles; // (font, set) -> file
  std::set<std::pair<int, int>> LeftOutSets;
};

// True when a word of the font's name is "Bold".
bool NameSaysBold(std::string_view name);

// The source of a font of height among the files, by the rules above.
FamilySource ChooseFamilySource(int height, bool bold, std::span<const FamilyFile> files);
// The source of a font of height from the one file the user gave for it.
FamilySource GivenFileSource(int height, const FamilyFile& file, int index);

std::vector<PlannedFont> PlanFamily(std::span<const FamilyTarget> targets, std::span<const FamilyFile> files,
                                    const FamilyChoices& choices = {});

} // namespace karvel::files
