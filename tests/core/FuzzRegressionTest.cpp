// Inputs the fuzz targets found faults with, kept as plain cases.
#include "core/IniLines.h"
#include "core/Navigation.h"
#include "core/SessionReset.h"
#include "core/SettingsFile.h"

#include "tests/support/ImageBuilder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace karvel::core {
namespace {

using namespace std::string_literals;

// What the exit writes reads back, whatever else the file holds: the reader used to let an
// open section bracket swallow the line ends after it, and to stop at a zero byte.
TEST(FuzzRegressionTest, WrittenOptionsReadBackFromDamagedFiles) {
  Settings written;
  written.AutoWrite = true;
  written.Test = true;
  written.SafeMode = false;
  written.Align = 11316;
  const std::string cases[] = {
      "[",
      "[\r\n",
      "  [ \n\n",
      "[Options]\r\nTest=0\r\n\0\r\n[Vkp]\r\nAlign=8\r\n"s,
      "\0[Defaults]\ndefX=16\n"s,
  };
  for (const std::string& text : cases) {
    testing::TempDir dir;
    const auto path = dir.WriteFile("krv.ini", text).string();
    Settings expected = LoadSettings(path);
    expected.AutoWrite = written.AutoWrite;
    expected.Test = written.Test;
    expected.SafeMode = written.SafeMode;
    expected.Align = written.Align;
    ASSERT_TRUE(SaveSettings(path, expected).ok);
    EXPECT_EQ(LoadSettings(path), expected) << ::testing::PrintToString(text);
  }
}

TEST(FuzzRegressionTest, ReaderAndWriterSeeTheSameLines) {
  const IniLines ini("[Vkp\r\nAlign=1\r\n[ vkp ]\r\nalign = 7 \r\nAlign=9\r\n\0x=1\r\n"s);
  EXPECT_EQ(ini.Get("VKP", "Align"), "7");
  EXPECT_EQ(ini.Get("Vkp", "x"), std::nullopt);
  EXPECT_EQ(ini.Get("Options", "Align"), std::nullopt);
}

} // namespace
} // namespace karvel::core
