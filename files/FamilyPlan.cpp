/*
 * Decides, for each target font and each of its sets, which family file to import and with what
 * fit. The automatic choice prefers the font's own weight, judged by a "Bold" word in its name,
 * and then tries the other weight. Within a weight the order is an exact strike, then the tallest
 * smaller strike, then the first outline file. User choices override per font and then per set,
 * and leaving something out takes precedence over a given file.
 */
#include "files/FamilyPlan.h"

#include <algorithm>
#include <sstream>

namespace karvel::files {
namespace {

// The best source among the files that pass the filter: exact, then smaller, then outline.
template <typename Filter>
FamilySource BestSource(int height, std::span<const FamilyFile> files, Filter passes) {
  // smaller.PixelSize holds the tallest strike seen so far below height, and is what each new
  // strike is compared against.
  FamilySource smaller;
  FamilySource outline;
  for (int i = 0; i < static_cast<int>(files.size()); ++i) {
    const FamilyFile& file = files[static_cast<std::size_t>(i)];
    const FontFileFacts& facts = file.Facts;
    if (!file.ForEveryFont || !passes(facts)) {
      continue;
    }
    for (const int strike : facts.Strikes) {
      // An exact strike returns at once, even from a later file after an earlier file gave a
      // smaller strike.
      if (strike == height) {
        return {FamilyFit::Exact, i, strike};
      }
      // The strict '>' keeps the first file on ties: strikes of 12 in file 0 and file 2 for height
      // 16 pick file 0.
      if (strike < height && strike > smaller.PixelSize) {
        smaller = {FamilyFit::Smaller, i, strike};
      }
    }
    // Only the first outline file is kept, and it is asked for at the cell height.
    if (facts.Outline && !outline.Imports()) {
      outline = {FamilyFit::Outline, i, height};
    }
  }
  // Smaller beats outline; with neither, outline is still the default, which means no import.
  return smaller.Imports() ? smaller : outline;
}

} // namespace

bool NameSaysBold(std::string_view name) {
  // Words are split on whitespace and compared case-sensitively, so "SemiBold" and "bold" do not
  // count.
  std::istringstream words{std::string(name)};
  std::string word;
  while (words >> word) {
    if (word == "Bold") {
      return true;
    }
  }
  return false;
}

FamilySource ChooseFamilySource(int height, bool bold, std::span<const FamilyFile> files) {
  // The font's own weight first; a family of one weight serves every font.
  FamilySource source = BestSource(height, files, [bold](const FontFileFacts& f) { return f.Bold == bold; });
  if (!source.Imports()) {
    // The other weight is tried only when the font's own weight has no usable file.
    source = BestSource(height, files, [bold](const FontFileFacts& f) { return f.Bold != bold; });
  }
  return source;
}

FamilySource GivenFileSource(int height, const FamilyFile& file, int index) {
  FamilyFile offered = file;
  // A file the user names is used even when it is not offered for every font.
  offered.ForEveryFont = true;
  FamilySource source = BestSource(height, {&offered, 1}, [](const FontFileFacts&) { return true; });
  if (source.Imports()) {
    source.File = index;
    return source;
  }
  if (file.Facts.Strikes.empty()) {
    return {};
  }
  // With no exact, smaller or outline fit, the smallest strike is scaled down as Larger: strikes
  // 20 and 24 for height 16 give 20.
  return {FamilyFit::Larger, index, *std::min_element(file.Facts.Strikes.begin(), file.Facts.Strikes.end())};
}

std::vector<PlannedFont> PlanFamily(std::span<const FamilyTarget> targets, std::span<const FamilyFile> files,
                                    const FamilyChoices& choices) {
  // An index outside files gives a default source, which imports nothing.
  const auto sourceFrom = [&](int height, int file) {
    return file >= 0 && file < static_cast<int>(files.size())
               ? GivenFileSource(height, files[static_cast<std::size_t>(file)], file)
               : FamilySource{};
  };
  std::vector<PlannedFont> plan;
  plan.reserve(targets.size());
  for (const FamilyTarget& target : targets) {
    PlannedFont font{target.Font, target.Height, target.Name, {}, {}};
    // Leaving a font out wins over a file given for the same font.
    if (choices.LeftOutFonts.contains(target.Font)) {
      font.Source.Fit = FamilyFit::LeftOut;
    } else if (const auto given = choices.FontFiles.find(target.Font); given != choices.FontFiles.end()) {
      font.Source = sourceFrom(target.Height, given->second);
    } else {
      font.Source = ChooseFamilySource(target.Height, NameSaysBold(target.Name), files);
    }
    for (const int row : target.Sets) {
      // Each set starts from the font's source, so a left-out font's sets stay left out unless a
      // set file is given.
      PlannedSet set{row, font.Source};
      const std::pair key{target.Font, row};
      if (choices.LeftOutSets.contains(key)) {
        set.Source = {FamilyFit::LeftOut, -1, 0};
      } else if (const auto given = choices.SetFiles.find(key); given != choices.SetFiles.end()) {
        set.Source = sourceFrom(target.Height, given->second);
      }
      font.Sets.push_back(set);
    }
    plan.push_back(std::move(font));
  }
  return plan;
}

} // namespace karvel::files
