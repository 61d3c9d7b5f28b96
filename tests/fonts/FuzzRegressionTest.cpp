// Inputs the fuzz targets found faults with, kept as plain cases.
#include "fonts/FontExport.h"

#include "tests/fonts/ScriptFixture.h"

#include <gtest/gtest.h>

namespace karvel::fonts {
namespace {

using testing::FontSpec;
using testing::ScriptFixture;
using testing::SetSpec;

// A damaged range record whose last code lies below its first holds no characters: the
// export skips it as it skips an empty range, instead of planning a file of negative size.
TEST(FuzzRegressionTest, ExportSkipsARangeThatEndsBeforeItStarts) {
  const SetSpec ascii{0x0000, 0x20, 0x7E, 2};
  ScriptFixture f;
  ASSERT_TRUE(f.Analyse(std::vector<FontSpec>{
      {16, {ascii, {0x0400, 0x7F, 0x10, 2}}},
      {13, {ascii, {0x0400, 0x00, 0x5F, 2}}},
      {12, {ascii, {0x0400, 0x20, 0x20, 2}}},
  }));
  const std::vector<ExportItem> items = ExportItems(f.Ctx(), 'C', 0x400);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].Size, 96 * (2 * 13 + 1));
  EXPECT_EQ(items[1].Size, 2 * 12 + 1);
}

} // namespace
} // namespace karvel::fonts
