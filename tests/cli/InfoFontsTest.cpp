/*
 * Checks the font part of the "info" report on a 1 MiB image. The fixture's builder writes
 * signature texts and a font layout at 0xC0000, and keeps the layout's offsets for the expected
 * values. Json() writes the builder's current bytes and runs "info --json" on them, so a test may
 * alter the table through builder.Raw() before calling it. The tests cover the JSON listing of
 * fonts, sets and font area, a font without a set map, an image where no fonts are found, and the
 * text report.
 */
#include "tests/cli/CliRunner.h"
#include "tests/support/FontImageBuilder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <sstream>
#include <vector>

namespace karvel::cli {
namespace {

using testing::FontImageBuilder;
using testing::FontLayout;
using testing::LayoutOptions;
using testing::SampleFonts;

// A 1 MiB image of family "x55" whose font area lies at 0xC0000.
class InfoFontsTest : public ::testing::Test {
protected:
  InfoFontsTest() : builder(0x100000) {
    // The three texts sit at the signature offset and at 0x10 and 0x60 below it. The family comes
    // from these bytes.
    builder.Raw().Text(0x7FF80, "SIEMENS").Text(0x7FF80 - 0x10, "S65").Text(0x7FF80 - 0x60, "ab55");
    LayoutOptions options;
    options.PresenceMaps = {{0, 1, 2}};
    layout = builder.Layout(0xC0000, SampleFonts(), options);
  }
  // The file is rewritten on every call, so it always holds the latest changes to the builder.
  // Every caller expects the command to succeed.
  nlohmann::json Json() {
    const auto path = dir.WriteFile("s65.bin", builder.Raw().Data()).string();
    // The app folder is the empty test folder, so no database enters the report.
    const auto run = RunCommand({"info", path, "--app-dir", dir.Path().string(), "--json"});
    EXPECT_EQ(run.status, 0);
    return nlohmann::json::parse(run.out);
  }

  testing::TempDir dir;
  FontImageBuilder builder;
  FontLayout layout;
};

TEST_F(InfoFontsTest, JsonListsFontsSetsAndTheFontArea) {
  const nlohmann::json info = Json();
  ASSERT_TRUE(info["fonts_found"].get<bool>());
  EXPECT_EQ(info["flash_base"], 0xF00000);
  EXPECT_EQ(info["font_table_offset"], layout.TableOffset);
  EXPECT_EQ(info["font_desc_offset"], layout.DescOffset);
  EXPECT_EQ(info["char_map_offset"], layout.CharMapOffset);
  EXPECT_EQ(info["range_record_size"], 10);
  EXPECT_EQ(info["default_font_row"], 2);
  ASSERT_EQ(info["fonts"].size(), 4u);
  const auto& normal = info["fonts"][1];
  EXPECT_EQ(normal["row"], 2);
  EXPECT_EQ(normal["height"], 13);
  EXPECT_EQ(normal["name"], "Normal");
  EXPECT_EQ(normal["kind"], "C");
  EXPECT_EQ(normal["ranges_offset"], layout.RangesOffset[1]);
  EXPECT_EQ(normal["sets_offset"], layout.SetsOffset[1]);
  // The 13-pixel "Normal" font has four ranges and four sets.
  EXPECT_EQ(normal["range_count"], 4);
  ASSERT_EQ(normal["sets"].size(), 4u);
  // The Cyrillic set has base 0x400 and local codes 0 through 0x5F, so its count is 0x5F - 0 + 1 =
  // 96.
  const nlohmann::json cyrillic = {{"row", 4},
                                   {"width", 16},
                                   {"name", "Cyrillic"},
                                   {"base", 0x400},
                                   {"glyph_offset", layout.GlyphOffset[1][3]},
                                   {"first", 0},
                                   {"last", 0x5F},
                                   {"count", 96}};
  EXPECT_EQ(normal["sets"][3], cyrillic);
  EXPECT_EQ(info["fonts"][3]["name"], "Small Numbers");
  EXPECT_EQ(info["fonts"][3]["kind"], "N");

  const auto& area = info["font_area"];
  // The font area starts at the first glyph of the first font's first set.
  const std::int64_t start = layout.GlyphOffset[0][0];
  EXPECT_EQ(area["start"], start);
  // The end is inclusive, so it is GlyphEnd - 1, while the total is GlyphEnd - start.
  EXPECT_EQ(area["end"], layout.GlyphEnd - 1);
  EXPECT_EQ(area["total"], layout.GlyphEnd - start);
  EXPECT_EQ(area["indicator"], " ");
  EXPECT_EQ(area["fontrow"], "4  Fonts   ( 3 char. )");
  char label[128];
  // The label prints both offsets with %13.6X. The kilobyte figure is read back from the JSON here
  // and checked on its own below.
  std::snprintf(label, sizeof label, "Start  :  %13.6X\r\nEnd   :  %13.6X\r\n\r\nFonts size:  %7d k",
                static_cast<unsigned>(start), static_cast<unsigned>(layout.GlyphEnd - 1),
                area["kilobytes"].get<int>());
  EXPECT_EQ(area["label"], label);
  // The kilobytes are rounded to the nearest whole kilobyte: 1535 bytes gives (1535 + 512) / 1024
  // = 1, and 1536 gives 2.
  EXPECT_EQ(area["kilobytes"], (layout.GlyphEnd - start + 512) / 1024);
}

TEST_F(InfoFontsTest, FontWithoutSetMapListsNoSets) {
  // Zeroes the u32 at byte 8 of the fourth 12-byte table entry, which the report then shows as
  // font 4's sets_offset of 0. The other fonts keep their sets.
  builder.Raw().U32(static_cast<std::size_t>(layout.TableOffset + 3 * 12 + 8), 0);
  const nlohmann::json info = Json();
  EXPECT_EQ(info["fonts"][3]["sets_offset"], 0);
  EXPECT_EQ(info["fonts"][3]["sets"], nlohmann::json::array());
  EXPECT_EQ(info["fonts"][0]["sets"].size(), 4u);
}

TEST_F(InfoFontsTest, NoFontsGiveNulls) {
  // Overwriting the table's first u16 makes the search find no fonts. Every font field then comes
  // back null or empty.
  builder.Raw().U16(static_cast<std::size_t>(layout.TableOffset), 30);
  const nlohmann::json info = Json();
  EXPECT_FALSE(info["fonts_found"].get<bool>());
  EXPECT_TRUE(info["font_table_offset"].is_null());
  EXPECT_EQ(info["fonts"], nlohmann::json::array());
  EXPECT_TRUE(info["font_area"].is_null());
}

TEST_F(InfoFontsTest, TextListsTheSameFonts) {
  const auto path = dir.WriteFile("s65.bin", builder.Raw().Data()).string();
  // Without --json, the same fonts, set names and area line appear in the text.
  const auto run = RunCommand({"info", path, "--app-dir", dir.Path().string()});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Fonts found:      yes"), std::string::npos);
  EXPECT_NE(run.out.find("Small Numbers"), std::string::npos);
  EXPECT_NE(run.out.find("Cyrillic"), std::string::npos);
  EXPECT_NE(run.out.find("4  Fonts   ( 3 char. )"), std::string::npos);
}

} // namespace
} // namespace karvel::cli
