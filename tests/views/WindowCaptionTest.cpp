/*
 * Checks that the caption joins the program name, the bracketed file name as given and the size as
 * eight hex digits.
 */
#include "views/WindowCaption.h"

#include <gtest/gtest.h>

namespace karvel::views {
namespace {

TEST(WindowCaptionTest, CaptionShowsNameAndSize) {
  EXPECT_EQ(WindowCaption("blank.bin", 2112), "KARVEL  [blank.bin]  00000840");
  EXPECT_EQ(WindowCaption("/tmp/fw.bin", 0x2000000), "KARVEL  [/tmp/fw.bin]  02000000");
}

} // namespace
} // namespace karvel::views
