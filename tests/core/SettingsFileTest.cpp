/*
 * Checks reading and writing of the INI-style settings file. LoadSettings folds keys into a
 * Settings value and falls back to the default for a missing file, a missing key or a value that
 * ParseProfileInt rejects. SaveSettings edits the lines holding the Options, Vkp and windows keys
 * in place and adds the missing ones. It keeps other lines, comments, the line-end style and a
 * byte order mark. Each test writes a file into a temporary folder, makes one call and compares
 * the raw bytes read back.
 */
#include "core/SettingsFile.h"
#include "core/SessionReset.h"

#include "tests/support/ReadOnly.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace karvel::core {
namespace {

using testing::ReadOnly;
using testing::TempDir;

// Reads in binary mode so that line ends are compared exactly as they were written.
std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Sets most of the written keys away from their defaults (SafeMode stays on), so a round trip
// shows them being written.
Settings Changed() {
  Settings s;
  s.AutoWrite = true;
  s.Zoomx2 = false;
  s.SizePrefix = false;
  s.AddrPrefix = true;
  s.Test = true;
  s.F16 = false;
  s.SmartMode = false;
  s.SafeMode = true;
  s.Align = 32;
  return s;
}

TEST(SettingsFileTest, MissingFileGivesAllDefaultsAndIsNotCreated) {
  TempDir dir;
  EXPECT_EQ(LoadSettings((dir / "krv.ini").string()), Settings{});
  EXPECT_FALSE(std::filesystem::exists(dir / "krv.ini"));
  const Settings defaults;
  EXPECT_EQ(defaults.FileSize, 2112);
  EXPECT_EQ(defaults.FileName, "blank.bin");
  EXPECT_TRUE(defaults.ACWC && defaults.Zoomx2 && defaults.SizePrefix && defaults.SmartMode &&
              defaults.SafeMode);
  EXPECT_FALSE(defaults.AutoWrite || defaults.AddrPrefix || defaults.Test || defaults.TCI || defaults.HWB);
}

TEST(SettingsFileTest, ProfileIntegers) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  };
  // Decimal takes an optional sign, and hex takes 0x, 0X or $ after that sign. The whole text must
  // be one number, and values above INT32_MAX, even in hex, are refused rather than wrapped.
  const Case cases[] = {
      {"16", 16},
      {"0x10", 16},
      {"0X1f", 31},
      {"$20", 32},
      {"-5", -5},
      {"+7", 7},
      {"-0x10", -16},
      {"0x7FFFFFFF", INT32_MAX},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"12abc", std::nullopt},
      {"0x", std::nullopt},
      {"$", std::nullopt},
      {"--1", std::nullopt},
      {"-+1", std::nullopt},
      {"0x-1", std::nullopt},
      {"1.5", std::nullopt},
      {"99999999999", std::nullopt},
      {"0x80000000", std::nullopt},
      {"1 2", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseProfileInt(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(SettingsFileTest, ReadsWithoutRegardToCaseOrBlanks) {
  TempDir dir;
  // Section names and keys match without regard to case. Blanks around keys, around values and
  // inside brackets are dropped, and CRLF and LF ends may mix. Any nonzero integer counts as true,
  // and the quotes around FileName's value are removed.
  const auto path = dir.WriteFile("krv.ini", "[OPTIONS]\r\n"
                                             "  autowrite =  1 \r\n"
                                             "ZOOMX2=0\r\n"
                                             "test=2\r\n"
                                             "AddrPrefix=-1\r\n"
                                             "SizePrefix=yes\r\n" // not an integer: default (on)
                                             "[ defaults ]\n"
                                             "tci=1\n"
                                             "ACWC = 0\n"
                                             "defx=0x10\n"
                                             "DefY=$10\n"
                                             "filesize = 0X1000\n"
                                             "FileName = \"my font.bin\"\n"
                                             "LFlang= cyr \n"
                                             "[vkp]\n"
                                             "align=abc\n"
                                             "SafeMode=0\n"
                                             "SafeMode=1\n"); // the first of two counts
  const Settings s = LoadSettings(path.string());
  EXPECT_TRUE(s.AutoWrite);
  EXPECT_FALSE(s.Zoomx2);
  EXPECT_TRUE(s.Test);
  EXPECT_TRUE(s.AddrPrefix);
  EXPECT_TRUE(s.SizePrefix);
  EXPECT_TRUE(s.TCI);
  EXPECT_FALSE(s.HWB);
  EXPECT_FALSE(s.ACWC);
  EXPECT_EQ(s.defX, 16);
  EXPECT_EQ(s.defY, 16);
  EXPECT_EQ(s.FileSize, 0x1000);
  EXPECT_EQ(s.FileName, "my font.bin");
  EXPECT_EQ(s.LFlang, "cyr");
  // align=abc is no integer, so the default 16 stays.
  EXPECT_EQ(s.Align, 16);
  EXPECT_FALSE(s.SafeMode);
  EXPECT_TRUE(s.SmartMode);
  EXPECT_TRUE(s.F16);
}

TEST(SettingsFileTest, FirstExitCreatesTheFileWithTheOptionKeys) {
  TempDir dir;
  const auto path = dir / "krv.ini";
  // With no file to edit, the Options keys go under a new section, followed by a blank line and a
  // new Vkp section, all with CRLF ends. Defaults keys such as TCI are not written.
  ASSERT_TRUE(SaveSettings(path.string(), Changed()).ok);
  EXPECT_EQ(Slurp(path),
            "[Options]\r\nAutoWrite=1\r\nZoomx2=0\r\nSizePrefix=0\r\nAddrPrefix=1\r\nTest=1\r\nF16=0\r\n"
            "\r\n[Vkp]\r\nSmartMode=0\r\nSafeMode=1\r\nAlign=32\r\n");
  Settings expected = Changed();
  // Keys that are not written read back as defaults, and Changed leaves them at their defaults, so
  // the whole value compares equal.
  EXPECT_EQ(LoadSettings(path.string()), expected);
}

TEST(SettingsFileTest, WritingReplacesOnlyTheOptionLines) {
  TempDir dir;
  const std::string before = "; Karvel settings, edited by hand\n"
                             "[Defaults]\n"
                             "defX = 16   ; sixteen\n"
                             "FileSize=$1000\n"
                             "# another comment\n"
                             "\n"
                             "[options]\n"
                             "  autowrite = 0  \n"
                             "Unknown=keep me\n"
                             "Zoomx2=1\n"
                             "Zoomx2=1\n"
                             "\n"
                             "; end of options\n"
                             "[Vkp]\n"
                             "Align=0x10"; // no line end at the very end
  const auto path = dir.WriteFile("krv.ini", before);
  // The first line holding a key is rewritten in the canonical spelling, while a repeated key
  // keeps its later line and unknown keys and comments stay. Keys missing from a section go after
  // its last key line, ahead of the trailing blank and comment lines, using the file's LF ends.
  // The unterminated last line gets an end before the added keys follow it.
  ASSERT_TRUE(SaveSettings(path.string(), Changed()).ok);
  EXPECT_EQ(Slurp(path), "; Karvel settings, edited by hand\n"
                         "[Defaults]\n"
                         "defX = 16   ; sixteen\n"
                         "FileSize=$1000\n"
                         "# another comment\n"
                         "\n"
                         "[options]\n"
                         "AutoWrite=1\n"
                         "Unknown=keep me\n"
                         "Zoomx2=0\n"
                         "Zoomx2=1\n"
                         "SizePrefix=0\n"
                         "AddrPrefix=1\n"
                         "Test=1\n"
                         "F16=0\n"
                         "\n"
                         "; end of options\n"
                         "[Vkp]\n"
                         "Align=32\n"
                         "SmartMode=0\n"
                         "SafeMode=1\n");
  // Written values read back, and the Defaults section still says what it said.
  const Settings s = LoadSettings(path.string());
  EXPECT_EQ(s.defX, 8); // "16   ; sixteen" is no integer: the default width
  EXPECT_EQ(s.FileSize, 0x1000);
  EXPECT_FALSE(s.Zoomx2);
  EXPECT_EQ(s.Align, 32);
}

TEST(SettingsFileTest, ASecondSectionOfTheSameNameIsUsedOnlyForKeysItHolds) {
  TempDir dir;
  const auto path = dir.WriteFile("krv.ini", "[Options]\r\nTest=0\r\n[Vkp]\r\n[OPTIONS]\r\nF16=1\r\n");
  // A key found in either Options section is rewritten where it stands, so F16 stays in the second
  // one. Keys that neither section holds are appended to the first. The existing empty Vkp section
  // gets its keys right after its header, with no blank line added.
  ASSERT_TRUE(SaveSettings(path.string(), Changed()).ok);
  EXPECT_EQ(Slurp(path), "[Options]\r\nTest=1\r\nAutoWrite=1\r\nZoomx2=0\r\nSizePrefix=0\r\nAddrPrefix=1\r\n"
                         "[Vkp]\r\nSmartMode=0\r\nSafeMode=1\r\nAlign=32\r\n[OPTIONS]\r\nF16=0\r\n");
  EXPECT_EQ(LoadSettings(path.string()), Changed());
}

TEST(SettingsFileTest, OldMacLineEndsAndAByteOrderMarkAreKept) {
  struct Case {
    const char* before;
    const char* after;
  };
  // Bare CR ends are detected and reused, and the unterminated Align=8 gets one. A UTF-8 byte
  // order mark before the first section stays in front of it.
  const Case cases[] = {
      {"[Options]\rTest=0\r[Vkp]\rAlign=8",
       "[Options]\rTest=1\rAutoWrite=1\rZoomx2=0\rSizePrefix=0\rAddrPrefix=1\rF16=0\r"
       "[Vkp]\rAlign=32\rSmartMode=0\rSafeMode=1\r"},
      {"\xEF\xBB\xBF[Options]\r\nTest=0\r\n", "\xEF\xBB\xBF[Options]\r\nTest=1\r\nAutoWrite=1\r\nZoomx2="
                                              "0\r\nSizePrefix=0\r\nAddrPrefix=1\r\nF16=0\r\n"
                                              "\r\n[Vkp]\r\nSmartMode=0\r\nSafeMode=1\r\nAlign=32\r\n"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const auto path = dir.WriteFile("krv.ini", std::string_view(c.before));
    ASSERT_TRUE(SaveSettings(path.string(), Changed()).ok);
    EXPECT_EQ(Slurp(path), c.after);
    EXPECT_EQ(LoadSettings(path.string()), Changed());
  }
}

TEST(SettingsFileTest, WindowPlacesReadAndWriteInTheirOwnSection) {
  TempDir dir;
  // Each windows value must be exactly four comma-separated integers, with blanks and hex allowed.
  const auto path = dir.WriteFile("krv.ini", "[Options]\r\nTest=1\r\n"
                                             "[windows]\r\n"
                                             "glyphoverview = 10, -20 ,0x230,480\r\n"
                                             "Empty=5,5,0,10\r\n"          // no room inside: ignored
                                             "Three=1,2,3\r\n"             // too few numbers
                                             "Five=1,2,3,4,5\r\n"          // too many
                                             "Letters=1,2,three,4\r\n"     // not a number
                                             "GLYPHOVERVIEW=1,1,1,1\r\n"); // the first of two counts
  Settings s = LoadSettings(path.string());
  ASSERT_EQ(s.Windows.size(), 1u);
  // Keys match without regard to case.
  EXPECT_EQ(s.Windows.at("GlyphOverview"), (WindowPlace{10, -20, 0x230, 480}));

  // The entry loaded from the file's glyphoverview key is expected to be replaced here rather than
  // joined by a second one.
  s.Windows["GlyphOverview"] = {-8, 0, 600, 400};
  s.Windows["TextPreview"] = {1300, 20, 500, 300};
  // Only the first matching line is rewritten, and the rejected lines and the later duplicate stay
  // as they were. TextPreview, new to the section, is appended at its end. The Options keys are
  // written with the defaults s holds, and Vkp is created as in a first save.
  ASSERT_TRUE(SaveSettings(path.string(), s).ok);
  EXPECT_EQ(Slurp(path), "[Options]\r\nTest=1\r\nAutoWrite=0\r\nZoomx2=1\r\nSizePrefix=1\r\n"
                         "AddrPrefix=0\r\nF16=1\r\n"
                         "[windows]\r\n"
                         "glyphoverview=-8,0,600,400\r\n" // the file's own spelling stays
                         "Empty=5,5,0,10\r\n"
                         "Three=1,2,3\r\n"
                         "Five=1,2,3,4,5\r\n"
                         "Letters=1,2,three,4\r\n"
                         "GLYPHOVERVIEW=1,1,1,1\r\n"
                         "TextPreview=1300,20,500,300\r\n"
                         "\r\n[Vkp]\r\nSmartMode=1\r\nSafeMode=1\r\nAlign=16\r\n");
  EXPECT_EQ(LoadSettings(path.string()), s);
}

TEST(SettingsFileTest, AnUnwritableFileFailsWithoutChangingIt) {
  TempDir dir;
  const std::string before = "[Defaults]\r\ndefX=16\r\n";
  const auto path = dir.WriteFile("krv.ini", before);
  {
    // The guard lives only in this block, so the read-back below happens after it is gone.
    ReadOnly guard(path);
    if (!guard.Available()) {
      GTEST_SKIP() << "no way to make a file read-only here";
    }
    const WriteResult result = SaveSettings(path.string(), Changed());
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
  }
  EXPECT_EQ(Slurp(path), before);

  // A folder that cannot take the new file.
  const auto folder = dir / "locked";
  std::filesystem::create_directories(folder);
  ReadOnly guard(folder);
  if (guard.Available()) {
    // Here the file does not exist yet, so the failure comes from creating it in a read-only
    // folder.
    EXPECT_FALSE(SaveSettings((folder / "krv.ini").string(), Changed()).ok);
  }
}

} // namespace
} // namespace karvel::core
