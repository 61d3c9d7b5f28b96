/*
 * Runs the "info" command on a synthetic 1 MiB image whose firmware signature sits at 0x7FF80. The
 * app folder's krv.ini selects the "rus" language folder, whose siemens.ini record matches the
 * image. The constructor builds the image, the settings and two database buttons. The tests then
 * check the JSON and text reports, a plug-in that overrides the database, an image with neither
 * signature nor database, and failures that must still print messages.
 */
#include "tests/cli/CliRunner.h"
#include "tests/support/FirmwareImageBuilder.h"
#include "tests/support/FirmwareRecordText.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <vector>

namespace karvel::cli {
namespace {

using testing::ButtonSpecs;
using testing::FirmwareFields;
using testing::FirmwareImageBuilder;

constexpr std::size_t MiB = 0x100000;

class InfoCommandTest : public ::testing::Test {
protected:
  InfoCommandTest() {
    // The signature fields come back as model, variant, platform text and firmware version.
    // Version 0x50 shows up as "fw:50" in the summary and as "fw: 50" in the label.
    FirmwareImageBuilder builder(MiB);
    builder.Signature(0x7FF80, FirmwareFields{"C65", "v50", "SG65", 0x50});
    image = dir.WriteFile("c65.bin", builder.Data()).string();
    // ButtonSpecs is indexed from 0 while the report numbers buttons from 1, so buttons[6] is
    // reported as button 7.
    buttons[0] = {"L", "Large", 0x1000, 16, 16};
    buttons[6] = {"S", "Small", 0x2000, 8, 12};
    // The LFlang line picks the lang/rus folder, which is where the database path in the JSON
    // points.
    dir.WriteFile("app/krv.ini", "[Defaults]\r\nLFlang=rus\r\n");
    // The record's size text is the image's size, MiB. With it the database reports matched as
    // true.
    dir.WriteFile("app/lang/rus/siemens.ini",
                  testing::DatabaseRecordText("C65", "C65", "0", {"80"}, std::to_string(MiB), buttons));
    appDir = (dir / "app").string();
  }

  testing::TempDir dir;
  std::string image;
  std::string appDir;
  ButtonSpecs buttons;
};

TEST_F(InfoCommandTest, JsonWithTheDatabaseButtons) {
  const auto run = RunCommand({"info", image, "--app-dir", appDir, "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto info = nlohmann::json::parse(run.out);
  EXPECT_EQ(info["file"], image);
  EXPECT_EQ(info["size"], MiB);
  EXPECT_EQ(info["signature_offset"], 0x7FF80);
  EXPECT_EQ(info["layout"], "standard");
  EXPECT_EQ(info["model"], "C65");
  EXPECT_EQ(info["variant"], "v50");
  EXPECT_EQ(info["firmware_version"], 0x50);
  EXPECT_EQ(info["platform_text"], "SG65");
  EXPECT_EQ(info["platform_family"], "x65");
  EXPECT_EQ(info["base_shift"], 0);
  EXPECT_EQ(info["summary"], "SIEMENS C65, v50, fw:50");
  // The third label line is the signature offset written as eight hex digits, "0007FF80".
  EXPECT_EQ(info["info_label"], (nlohmann::json{"SIEMENS C65 v50", "SG65  fw: 50", "ido: 0007FF80"}));
  EXPECT_EQ(info["fonts_found"], false);
  const auto& db = info["database"];
  EXPECT_EQ(db["path"], appDir + "/lang/rus/siemens.ini");
  EXPECT_EQ(db["matched"], true);
  // Only the two buttons that were filled in are listed; the ten empty slots are left out.
  ASSERT_EQ(db["buttons"].size(), 2u);
  // The hint joins the button's text, CRLF, and width x height as two-digit zero-padded decimals.
  // For 8 and 12 this gives "08x12".
  EXPECT_EQ(db["buttons"][1], (nlohmann::json{{"button", 7},
                                              {"caption", "S"},
                                              {"hint", "Small\r\n08x12"},
                                              {"offset", 0x2000},
                                              {"width", 8},
                                              {"height", 12}}));
}

TEST_F(InfoCommandTest, PluginAndPlainText) {
  ButtonSpecs plugin;
  plugin[2] = {"P", "Plug", 0x3000, 16, 14};
  const auto krp =
      dir.WriteFile("fonts.krp", testing::PluginText("Plug-in fonts", std::to_string(MiB), plugin));
  // With --plugin the database path becomes the plug-in file, and the label becomes the plug-in's
  // single title line.
  auto run = RunCommand({"info", image, "--app-dir", appDir, "--plugin", krp.string(), "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  auto info = nlohmann::json::parse(run.out);
  EXPECT_EQ(info["database"]["path"], krp.string());
  EXPECT_EQ(info["info_label"], nlohmann::json{"Plug-in fonts"});
  // The plug-in replaces all twelve buttons, the database's among them.
  ASSERT_EQ(info["database"]["buttons"].size(), 1u);
  // plugin[2] becomes button 3 under the same index-plus-one numbering.
  EXPECT_EQ(info["database"]["buttons"][0]["button"], 3);

  // A plain-text run without --plugin falls back to the database, so button 7 appears as "bt7".
  run = RunCommand({"info", image, "--app-dir", appDir});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("SIEMENS C65, v50, fw:50"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("bt7"), std::string::npos) << run.out;
}

TEST_F(InfoCommandTest, ImageWithoutSignatureOrDatabase) {
  const auto blank = dir.WriteFile("blank.bin", std::vector<std::uint8_t>(0x1000, 0));
  // The image is all zeros and the app folder does not exist. Info still exits 0 and reports nulls
  // and an empty label.
  const auto run = RunCommand({"info", blank.string(), "--app-dir", (dir / "nowhere").string(), "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto info = nlohmann::json::parse(run.out);
  EXPECT_TRUE(info["signature_offset"].is_null());
  EXPECT_TRUE(info["layout"].is_null());
  EXPECT_TRUE(info["firmware_version"].is_null());
  EXPECT_TRUE(info["database"].is_null());
  EXPECT_EQ(info["info_label"], nlohmann::json::array());
}

TEST_F(InfoCommandTest, UnreadableFilesFailWithAMessage) {
  auto run = RunCommand({"info", (dir / "missing.bin").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("missing.bin"), std::string::npos);
  EXPECT_NE(run.err.find("No such file or directory"), std::string::npos);
  EXPECT_TRUE(run.out.empty());

  run = RunCommand({"info", image, "--app-dir", appDir, "--plugin", (dir / "none.krp").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("none.krp"), std::string::npos);

  dir.WriteFile("app/lang/rus/siemens.ini", "C65\r\nC65\r\nzero\r\n");
  run = RunCommand({"info", image, "--app-dir", appDir, "--json"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("siemens.ini, line 3"), std::string::npos) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out)["model"], "C65");
}

} // namespace
} // namespace karvel::cli
