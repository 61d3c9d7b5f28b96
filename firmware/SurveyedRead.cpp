#include "firmware/SurveyedRead.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

namespace karvel::firmware {
namespace {

// Small enough to stay in the second-level cache between the read and the survey.
constexpr std::size_t kChunk = std::size_t{256} << 10;
// From this size on, the kernel's copying and the clearing of fresh pages are worth sharing
// between two processors.
constexpr std::size_t kTwoParts = std::size_t{8} << 20;

struct Part {
  std::size_t From = 0;
  std::size_t To = 0;
  int Index = 0;
};

// Reads and surveys one part. Its last three positions wait for the bytes of the next part,
// unless the part ends the image.
int ReadPart(const core::FileHandle& file, std::span<std::uint8_t> bytes, const Part& part,
             ImageSurvey& survey, std::atomic<std::size_t>& done, const std::function<void()>& afterChunk) {
  std::size_t surveyed = part.From;
  for (std::size_t at = part.From; at < part.To; at += kChunk) {
    const std::size_t length = std::min(kChunk, part.To - at);
    if (const int error = file.ReadFullyAt(bytes.data() + at, length, static_cast<std::int64_t>(at));
        error != 0) {
      return error;
    }
    const std::size_t end = at + length;
    const std::size_t ready =
        end == bytes.size() ? end : std::max(surveyed, end - std::min<std::size_t>(end, 3));
    survey.Survey(bytes, surveyed, ready, part.Index);
    surveyed = ready;
    done += length;
    if (afterChunk) {
      afterChunk();
    }
  }
  return 0;
}

} // namespace

int ReadSurveyed(const core::FileHandle& file, std::span<std::uint8_t> bytes, ImageSurvey& survey,
                 const std::function<void(std::size_t done)>& progress) {
  std::atomic<std::size_t> done{0};
  const std::function<void()> report = [&] {
    if (progress) {
      progress(done.load());
    }
  };
  const std::size_t size = bytes.size();
  // The second part starts on a chunk of its own.
  const std::size_t half = size >= kTwoParts ? size / 2 / kChunk * kChunk : size;
  const Part first{0, half, 0};
  const Part second{half, size, 1};
  int secondError = 0;
  int firstError = 0;
  bool secondDone = false;
  if (half < size) {
    try {
      const std::jthread reader([&] { secondError = ReadPart(file, bytes, second, survey, done, {}); });
      firstError = ReadPart(file, bytes, first, survey, done, report);
      secondDone = true;
    } catch (const std::system_error&) {
      secondDone = false; // no thread to be had: one reader does both parts
    }
  }
  if (!secondDone) {
    firstError = ReadPart(file, bytes, first, survey, done, report);
    if (firstError == 0 && half < size) {
      secondError = ReadPart(file, bytes, second, survey, done, report);
    }
  }
  if (firstError != 0 || secondError != 0) {
    return firstError != 0 ? firstError : secondError;
  }
  if (half < size) {
    // The first part's last positions, now that the bytes after them are read.
    survey.Survey(bytes, half - 3, half, first.Index);
  }
  report();
  return 0;
}

} // namespace karvel::firmware
