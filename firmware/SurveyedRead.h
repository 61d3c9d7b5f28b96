#pragma once
// Reading an image and surveying it in one go: each chunk is surveyed right after it arrives,
// while it is still in the processor's cache, so that the survey costs no pass over memory.

#include "core/FileHandle.h"
#include "firmware/ImageSurvey.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace karvel::firmware {

// Fills bytes from the file's offset 0 on and surveys every position of them. Large files are
// read as two parts on two threads. progress(done) runs on the calling thread as bytes arrive,
// done counting the bytes of both parts, and last with every byte read. Gives 0 or an errno
// value (EIO when the file ends before bytes is full).
int ReadSurveyed(const core::FileHandle& file, std::span<std::uint8_t> bytes, ImageSurvey& survey,
                 const std::function<void(std::size_t done)>& progress = {});

} // namespace karvel::firmware
