/*
 * Checks three functions. PlanFamily gives each set of each font of an image a FamilySource (a
 * fit, a file index and a pixel size) from the family's files and the user's choices.
 * ReadFontFileFacts reads from a file's bytes whether it is an outline font, whether it is bold,
 * and its strike heights. ImportFamily runs a plan over the files' bytes. Its result is compared
 * with the same work done set by set through ReadFontGlyphs, PlaceGlyphs and ImportEdit, and with
 * RestyleEdit and ImageAfter, which must all give the same bytes.
 */
#include "files/FamilyImport.h"
#include "files/Edits.h"
#include "files/SetGlyphEdits.h"
#include "firmware/FontDiscovery.h"
#include "tests/files/GlyphSetFixture.h"
#include "tests/support/FamilyBdf.h"
#include "tests/support/FontImageBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace karvel::files {
namespace {

using testing::BytesOf;
using testing::FamilyBdf;

FamilyFile StrikeFile(std::string name, std::vector<int> strikes, bool bold = false) {
  // The facts are in the order outline, bold, strikes, matching the fields the facts test
  // compares.
  return {std::move(name), {false, bold, std::move(strikes)}};
}

// An outline file has no strikes; the plan uses it at the font's own height.
FamilyFile OutlineFile(std::string name, bool bold = false) {
  return {std::move(name), {true, bold, {}}};
}

// Each case lists fonts as number, height, name and set rows, and expects one source per font that
// also holds for each of its sets.
TEST(FamilyPlanTest, EachFontTakesTheFileAndSizeTheRulesGive) {
  using enum FamilyFit;
  struct Case {
    const char* what;
    std::vector<FamilyFile> files;
    std::vector<FamilyTarget> fonts;
    std::map<int, int> given; // font -> file
    std::set<int> leftOut;
    std::vector<FamilySource> expected; // one per font
  };
  const std::vector<FamilyFile> family = {StrikeFile("a12.bdf", {12}), StrikeFile("a14.bdf", {14}),
                                          StrikeFile("a16.bdf", {16})};
  // A 15-pixel font takes file 1 at 14, a 13-pixel one file 0 at 12, and a 30-pixel one the
  // tallest strike, 16. Below every strike, a font gets the outline file at its height if there is
  // one, else NoFile. A font given file 2 takes its 16-pixel strike as Larger even at height 12.
  const std::vector<Case> cases = {
      {"a strike as tall as the font",
       family,
       {{1, 14, "Normal", {1}}, {2, 16, "Large", {1}}},
       {},
       {},
       {{Exact, 1, 14}, {Exact, 2, 16}}},
      {"else the tallest shorter strike",
       family,
       {{1, 15, "Normal", {1}}, {2, 13, "Small", {1}}, {3, 30, "Large", {1}}},
       {},
       {},
       {{Smaller, 1, 14}, {Smaller, 0, 12}, {Smaller, 2, 16}}},
      {"strikes of one file",
       {StrikeFile("all.otb", {12, 14, 16, 18})},
       {{1, 17, "Large", {1}}, {2, 12, "Normal", {1}}},
       {},
       {},
       {{Smaller, 0, 16}, {Exact, 0, 12}}},
      {"else an outline font at the font's height; no file for a font below every strike",
       {StrikeFile("a12.bdf", {12}), OutlineFile("sans.ttf")},
       {{1, 10, "Small", {1}}, {2, 12, "Normal", {1}}},
       {},
       {},
       {{Outline, 1, 10}, {Exact, 0, 12}}},
      {"nothing fits", family, {{1, 8, "Small Numbers", {1}}}, {}, {}, {{NoFile, -1, 0}}},
      // The file names say the opposite of the weight properties.
      {"a bold font takes the file whose weight says bold",
       {StrikeFile("x-bold.bdf", {14}, false), StrikeFile("x-regular.bdf", {14}, true)},
       {{1, 14, "Normal", {1}}, {2, 14, "Bold Normal", {1}}, {3, 14, "Bold Numbers", {1}}},
       {},
       {},
       {{Exact, 0, 14}, {Exact, 1, 14}, {Exact, 1, 14}}},
      {"a bold font takes a shorter bold strike before a regular one as tall",
       {StrikeFile("r14.bdf", {14}), StrikeFile("b12.bdf", {12}, true)},
       {{1, 14, "Bold Normal", {1}}, {2, 14, "Normal", {1}}},
       {},
       {},
       {{Smaller, 1, 12}, {Exact, 0, 14}}},
      {"a bold font no bold file fits takes a regular one; a regular font keeps to regular files",
       {StrikeFile("r14.bdf", {14}), StrikeFile("b16.bdf", {16}, true)},
       {{1, 14, "Bold Normal", {1}}, {2, 16, "Large", {1}}},
       {},
       {},
       {{Exact, 0, 14}, {Smaller, 0, 14}}},
      {"a font left out",
       family,
       {{1, 14, "Normal", {1, 2}}, {2, 16, "Large", {1}}},
       {},
       {1},
       {{LeftOut, -1, 0}, {Exact, 2, 16}}},
      {"a file given for one font, also one no strike of which fits",
       family,
       {{1, 14, "Normal", {1}}, {2, 16, "Large", {1}}, {3, 12, "Normal", {1}}},
       {{1, 0}, {3, 2}},
       {},
       {{Smaller, 0, 12}, {Exact, 2, 16}, {Larger, 2, 16}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FamilyChoices choices;
    choices.FontFiles = c.given;
    choices.LeftOutFonts = c.leftOut;
    const std::vector<PlannedFont> plan = PlanFamily(c.fonts, c.files, choices);
    ASSERT_EQ(plan.size(), c.expected.size());
    for (std::size_t i = 0; i < plan.size(); ++i) {
      EXPECT_EQ(plan[i].Source, c.expected[i]) << "font " << plan[i].Font;
      ASSERT_EQ(plan[i].Sets.size(), c.fonts[i].Sets.size());
      // Every set of a font shares the font's source unless a choice names that set, as the next
      // test does.
      for (const PlannedSet& set : plan[i].Sets) {
        EXPECT_EQ(set.Source, c.expected[i]) << "font " << plan[i].Font << " set " << set.Set;
      }
    }
  }
}

// Font 1 set 2 is left out although its font is not. Font 1 set 3 is given file 0 and takes its
// 12-pixel strike. Font 2 is left out, but its set 1, given file 1, is still imported, while its
// set 2 follows the font.
TEST(FamilyPlanTest, ASetCanBeLeftOutOrGivenItsOwnFile) {
  const std::vector<FamilyFile> files = {StrikeFile("a12.bdf", {12}), StrikeFile("a14.bdf", {14})};
  FamilyChoices choices;
  choices.LeftOutSets = {{1, 2}};
  choices.SetFiles = {{{1, 3}, 0}, {{2, 1}, 1}};
  choices.LeftOutFonts = {2};
  const std::vector<FamilyTarget> fonts = {{1, 14, "Normal", {1, 2, 3}}, {2, 14, "Normal", {1, 2}}};
  const std::vector<PlannedFont> plan = PlanFamily(fonts, files, choices);
  ASSERT_EQ(plan.size(), 2u);
  const FamilySource exact{FamilyFit::Exact, 1, 14};
  const FamilySource leftOut{FamilyFit::LeftOut, -1, 0};
  EXPECT_EQ(plan[0].Sets[0].Source, exact);
  EXPECT_EQ(plan[0].Sets[1].Source, leftOut);
  EXPECT_EQ(plan[0].Sets[2].Source, (FamilySource{FamilyFit::Smaller, 0, 12}));
  // A set given a file is imported although its font is left out.
  EXPECT_EQ(plan[1].Sets[0].Source, exact);
  EXPECT_EQ(plan[1].Sets[1].Source, leftOut);
}

TEST(FamilyPlanTest, FilesAreToldApartByTheirOwnWeightAndSizes) {
  struct Case {
    std::string path; // empty: the synthetic text
    std::string text;
    FontFileFacts expected;
  };
  const std::vector<Case> cases = {
      {"", FamilyBdf(14, "Bold", 0x20, 0x7E, "Regular"), {false, true, {14}}},
      {"", FamilyBdf(12, "Medium", 0x20, 0x7E, "Bold"), {false, false, {12}}},
      {testing::kTerminusOtb, "", {false, false, {12, 14, 16, 18, 20, 22, 24, 28, 32}}},
      {"/usr/share/fonts/X11/misc/ter-u14b_unicode.pcf.gz", "", {false, true, {14}}},
      {"/usr/share/fonts/opentype/terminus/terminus-bold.otb",
       "",
       {false, true, {12, 14, 16, 18, 20, 22, 24, 28, 32}}},
      {testing::kDejaVuSans, "", {true, false, {}}},
      {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "", {true, true, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.empty() ? c.text.substr(0, 60) : c.path);
    // Installed fonts are checked only where they exist, so the test still passes on machines
    // without them.
    if (!c.path.empty() && !std::filesystem::exists(c.path)) {
      continue;
    }
    const std::vector<std::uint8_t> bytes = c.path.empty() ? BytesOf(c.text) : testing::FileBytesOf(c.path);
    const auto facts = ReadFontFileFacts(bytes);
    ASSERT_TRUE(facts.Ok());
    EXPECT_EQ(facts.Value().Bold, c.expected.Bold);
    EXPECT_EQ(facts.Value().Outline, c.expected.Outline);
    EXPECT_EQ(facts.Value().Strikes, c.expected.Strikes);
  }
  // A BDF text that breaks off after its first line is refused.
  EXPECT_FALSE(ReadFontFileFacts(BytesOf("STARTFONT 2.1\nbroken")).Ok());
}

// An image of three fonts: 14 (ASCII and Cyrillic), 12 (ASCII) and 16 (ASCII), each set 16
// pixels wide, discovered as Open discovers it.
struct FamilyImage {
  core::Image image;
  firmware::FontArea area;

  // Builds a 0x80000-byte image with identifying text below 0x7FF80 and three fonts laid out from
  // 0x20000. It then requires DiscoverFontArea to find them and fill area.
  FamilyImage() {
    testing::FontImageBuilder builder(0x80000);
    builder.Raw().Text(0x7FF80, "SIEMENS").Text(0x7FF80 - 0x10, "S65").Text(0x7FF80 - 0x60, "ab55");
    const testing::SetSpec ascii{0x0000, 0x20, 0x7E, 2};
    builder.Layout(0x20000, {{14, {ascii, {0x0400, 0x10, 0x4F, 2}}}, {12, {ascii}}, {16, {ascii}}});
    image = builder.Build();
    EXPECT_EQ(firmware::DiscoverFontArea(image, "x55", 0, area), firmware::DiscoveryOutcome::FontsFound);
  }

  std::vector<FamilyTarget> Targets() const {
    std::vector<FamilyTarget> targets;
    for (int font = 1; font <= 3; ++font) {
      // Each target takes its height from the font's first set and its rows from all of its sets.
      FamilyTarget target{font, fonts::ReadFontSets(image, area, font).front().Height, "Normal", {}};
      for (const fonts::GlyphSet& set : fonts::ReadFontSets(image, area, font)) {
        target.Sets.push_back(set.Row);
      }
      targets.push_back(target);
    }
    return targets;
  }
};

TEST(FamilyImportTest, GivesTheBytesAndCountsOfTheImportRunSetBySet) {
  struct Case {
    const char* what;
    std::vector<int> strikes; // one BDF file each, with ASCII and Cyrillic up to U+043F
    std::map<int, int> given; // font -> file
    std::set<int> leftOut;
    int centredRows; // the shift of the 16-pixel font's glyphs
  };
  // With strikes 12 and 14 only, the 16-pixel font takes the 14 strike centred: (16 - 14) / 2 = 1
  // row down.
  const std::vector<Case> cases = {
      {"a strike for every height", {12, 14, 16}, {}, {}, 0},
      {"a shorter strike centred in the 16-pixel cell", {12, 14}, {}, {}, 1},
      {"a font left out and a file given", {12, 14, 16}, {{1, 2}}, {2}, 0},
  };
  const FamilyImage fixture;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::vector<std::uint8_t>> bytes;
    std::vector<FamilyFile> files;
    for (const int strike : c.strikes) {
      // Every file covers U+0020 to U+043F, so both the ASCII and the Cyrillic sets find glyphs.
      bytes.push_back(BytesOf(FamilyBdf(strike, "Medium", 0x20, 0x43F)));
      files.push_back({"f" + std::to_string(strike), ReadFontFileFacts(bytes.back()).Value()});
    }
    FamilyChoices choices;
    choices.FontFiles = c.given;
    choices.LeftOutFonts = c.leftOut;
    const std::vector<PlannedFont> plan = PlanFamily(fixture.Targets(), files, choices);
    // ImportFamily returns either a FamilyImport or a FamilyImportError naming the file that
    // failed.
    auto imported = ImportFamily(fixture.image, fixture.area, plan, bytes);
    ASSERT_TRUE(std::holds_alternative<FamilyImport>(imported));
    const FamilyImport& family = std::get<FamilyImport>(imported);

    core::EditorState restyledState;
    core::Document restyled(core::Image(fixture.image.Bytes()));
    // First route: the restyled sets are applied as one edit to a fresh copy of the image.
    ApplyEdit(restyledState, restyled, RestyleEdit(RestyledSets(family)));

    core::EditorState bySetState;
    core::Document bySet(core::Image(fixture.image.Bytes()));
    // Second route: each imported set is redone by hand in plan order, and its counts are compared
    // with family.Sets entry by entry.
    std::size_t next = 0;
    for (const PlannedFont& font : plan) {
      for (const fonts::GlyphSet& set : fonts::ReadFontSets(fixture.image, fixture.area, font.Font)) {
        // Rows are numbered from 1, so row r is entry r - 1 of the planned sets.
        const FamilySource& source = font.Sets[static_cast<std::size_t>(set.Row - 1)].Source;
        if (!source.Imports()) {
          continue;
        }
        const auto read =
            ReadFontGlyphs(bytes[static_cast<std::size_t>(source.File)], SetCodes(set), source.PixelSize);
        const FontGlyphs& glyphs = read.Value();
        const int shift = font.Height == 16 ? c.centredRows : 0;
        const GlyphImport one =
            PlaceGlyphs(set, ReadSetGlyphs(bySet.Content(), set), glyphs, glyphs.Ascent + shift);
        ApplyEdit(bySetState, bySet, ImportEdit(set, one.Records));
        ASSERT_LT(next, family.Sets.size());
        const FamilySetImport& counted = family.Sets[next++];
        EXPECT_EQ(counted.Font, font.Font);
        EXPECT_EQ(counted.Set.Row, set.Row);
        EXPECT_EQ(counted.Import.Imported, one.Imported);
        EXPECT_EQ(counted.Import.Missing, one.Missing);
        EXPECT_EQ(counted.Import.Cropped, one.Cropped);
        EXPECT_GT(one.Imported, 0);
      }
    }
    // Every counted set must have been matched. All three results must agree, and they must differ
    // from the original, so the import changed something.
    EXPECT_EQ(next, family.Sets.size());
    EXPECT_TRUE(std::ranges::equal(restyled.Content().Bytes(), bySet.Content().Bytes()));
    EXPECT_FALSE(std::ranges::equal(restyled.Content().Bytes(), fixture.image.Bytes()));
    EXPECT_TRUE(std::ranges::equal(ImageAfter(fixture.image, family).Bytes(), bySet.Content().Bytes()));
  }
}

TEST(FamilyImportTest, ADamagedFileStopsTheImportAndIsNamed) {
  const FamilyImage fixture;
  std::string cut = FamilyBdf(14, "Medium");
  // Cut in half, the 14-pixel file can't be read. With default choices the 14-pixel font plans
  // file 1, and the error names it.
  cut.resize(cut.size() / 2);
  const std::vector<std::vector<std::uint8_t>> bytes = {BytesOf(FamilyBdf(12, "Medium")), BytesOf(cut)};
  const std::vector<FamilyFile> files = {StrikeFile("a12", {12}), StrikeFile("a14", {14})};
  const auto imported =
      ImportFamily(fixture.image, fixture.area, PlanFamily(fixture.Targets(), files), bytes);
  ASSERT_TRUE(std::holds_alternative<FamilyImportError>(imported));
  EXPECT_EQ(std::get<FamilyImportError>(imported).File, 1);
}

} // namespace
} // namespace karvel::files
