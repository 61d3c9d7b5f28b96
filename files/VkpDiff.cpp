#include "files/VkpDiff.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace karvel::files {
namespace {

// Most of an edited image equals its file, so whole blocks are compared with memcmp and
// only a differing block is looked at more closely: first in chunks of four words, then
// word by word, and only a differing word byte by byte.
constexpr std::size_t kBlock = 4096;
constexpr std::size_t kChunk = 32;

std::uint64_t Load(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

class RunCollector {
public:
  explicit RunCollector(std::vector<DiffRun>& runs) : runs_(runs) {}
  void Add(std::int64_t offset) {
    if (!runs_.empty() && runs_.back().End() == offset) {
      ++runs_.back().Length;
    } else {
      runs_.push_back({offset, 1});
    }
  }

private:
  std::vector<DiffRun>& runs_;
};

void CompareBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t begin, std::size_t end,
                  RunCollector& out) {
  for (std::size_t i = begin; i < end; ++i) {
    if (a[i] != b[i]) {
      out.Add(static_cast<std::int64_t>(i));
    }
  }
}

void CompareWord(const std::uint8_t* a, const std::uint8_t* b, std::size_t at, RunCollector& out) {
  std::uint64_t x = Load(a + at) ^ Load(b + at);
  if constexpr (std::endian::native == std::endian::little) {
    while (x != 0) {
      const int byte = std::countr_zero(x) / 8;
      out.Add(static_cast<std::int64_t>(at) + byte);
      x &= ~(std::uint64_t{0xFF} << (byte * 8));
    }
  } else {
    if (x != 0) {
      CompareBytes(a, b, at, at + 8, out);
    }
  }
}

void CompareBlock(const std::uint8_t* a, const std::uint8_t* b, std::size_t begin, std::size_t end,
                  RunCollector& out) {
  std::size_t at = begin;
  for (; at + kChunk <= end; at += kChunk) {
    const std::uint64_t any = (Load(a + at) ^ Load(b + at)) | (Load(a + at + 8) ^ Load(b + at + 8)) |
                              (Load(a + at + 16) ^ Load(b + at + 16)) |
                              (Load(a + at + 24) ^ Load(b + at + 24));
    if (any != 0) {
      for (std::size_t w = 0; w < kChunk; w += 8) {
        CompareWord(a, b, at + w, out);
      }
    }
  }
  CompareBytes(a, b, at, end, out);
}

} // namespace

std::vector<DiffRun> FindDifferences(std::span<const std::uint8_t> disk,
                                     std::span<const std::uint8_t> image) {
  std::vector<DiffRun> runs;
  RunCollector out(runs);
  const std::size_t size = std::min(disk.size(), image.size());
  const std::uint8_t* a = disk.data();
  const std::uint8_t* b = image.data();
  for (std::size_t at = 0; at < size; at += kBlock) {
    const std::size_t end = std::min(size, at + kBlock);
    if (std::memcmp(a + at, b + at, end - at) != 0) {
      CompareBlock(a, b, at, end, out);
    }
  }
  return runs;
}

} // namespace karvel::files
