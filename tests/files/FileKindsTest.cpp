#include "files/FileKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace karvel::files {
namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t bar = text.find(separator); bar != std::string_view::npos;
       bar = text.find(separator, start)) {
    parts.emplace_back(text.substr(start, bar - start));
    start = bar + 1;
  }
  parts.emplace_back(text.substr(start));
  return parts;
}

// Every row stands at its kind's place, and each filter is description|patterns pairs whose
// first patterns name the kind's extension, so that a name typed without one is listed.
TEST(FileKindsTest, EachKindFindsItsRowAndItsFiltersListItsExtension) {
  for (std::size_t i = 0; i < kFileKinds.size(); ++i) {
    const FileKindRow& row = kFileKinds[i];
    EXPECT_EQ(&FileKindOf(row.Kind), &row) << i;
    EXPECT_FALSE(row.OpenFilter.empty() && row.SaveFilter.empty()) << i;
    for (const std::string_view filter : {row.OpenFilter, row.SaveFilter}) {
      if (filter.empty()) {
        continue;
      }
      const std::vector<std::string> parts = Split(filter, '|');
      ASSERT_EQ(parts.size() % 2, 0U) << filter;
      for (std::size_t p = 1; p < parts.size(); p += 2) {
        EXPECT_EQ(parts[p].front(), '*') << filter;
      }
      if (!row.Extension.empty()) {
        const std::vector<std::string> first = Split(parts[1], ';');
        EXPECT_NE(std::find(first.begin(), first.end(), "*." + std::string(row.Extension)), first.end())
            << filter;
      }
    }
  }
}

} // namespace
} // namespace karvel::files
