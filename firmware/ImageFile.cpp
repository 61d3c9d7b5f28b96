/*
 * Loads an image file and derives settings from its name. ReadImageFile opens the file and rejects
 * folders and sizes of 2^31 - 1 bytes or more. It then allocates the buffer and lets ReadSurveyed
 * fill it together with the survey, while the advance callback moves the progress. Only after a
 * complete read is the buffer moved into the returned image. Every failure becomes a message built
 * from a system error code. PrepareSaveDialog and FormatFromFileName look only at the name after
 * the last '/'.
 */
#include "firmware/ImageFile.h"

#include "core/ByteBuffer.h"
#include "core/FileHandle.h"
#include "firmware/SurveyedRead.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>

namespace karvel::firmware {
namespace {

// Used both for codes reported by the system and for the ones set here (EISDIR, EFBIG, ENOMEM).
std::string SystemError(const std::string& path, int err) {
  return "Cannot read \"" + path + "\": " + std::strerror(err);
}

// Only '/' separates folders; a path without one is returned whole.
std::string BaseName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A 1- or 2-character field of the name as a decimal number, or -1.
int DecimalField(const std::string& field) {
  // Leading blanks are skipped, so " 8" reads 8. An empty or all-blank field gives -1, as does any
  // non-digit after them. Example: "16x8.bin" yields the height field "8.", which is rejected.
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') {
    ++i;
  }
  if (i == field.size()) {
    return -1;
  }
  int value = 0;
  for (; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') {
      return -1;
    }
    value = value * 10 + (field[i] - '0');
  }
  return value;
}

} // namespace

ImageReadResult ReadImageFile(const std::string& path, ReadProgress& progress, const ProgressReport& report) {
  auto show = [&] {
    if (report) {
      report(progress);
    }
  };
  ImageReadResult result;
  int error = 0;
  const auto file = core::FileHandle::Open(path, platform::OpenFor::Reading, error);
  if (!file.IsOpen()) {
    result.error = SystemError(path, error);
    return result;
  }
  platform::FileFacts info;
  if (error = platform::DescribeFile(file.Get(), info); error != 0) {
    result.error = SystemError(path, error);
    return result;
  }
  if (info.Folder) {
    result.error = SystemError(path, EISDIR);
    return result;
  }
  // The image size is a 32-bit quantity throughout the editor.
  if (info.Size < 0 || info.Size >= std::numeric_limits<std::int32_t>::max()) {
    result.error = SystemError(path, EFBIG);
    return result;
  }
  const auto size = static_cast<std::size_t>(info.Size);
  // Read straight into the buffer the image keeps: no zeros first, no copy after.
  core::ByteBuffer bytes;
  // An allocation failure is reported as ENOMEM rather than thrown to the caller.
  try {
    bytes.resize(size);
  } catch (const std::bad_alloc&) {
    result.error = SystemError(path, ENOMEM);
    return result;
  }

  // Sized before reading so that ReadSurveyed can record marker positions chunk by chunk.
  result.survey = ImageSurvey(static_cast<std::int64_t>(size));
  progress.Position = 0;
  show();
  // The progress steps once per whole chunk read, and once more when the file is done.
  const bool stepped = static_cast<std::int64_t>(size) > kWholeReadLimit;
  if (stepped) {
    progress.Visible = true;
    progress.Maximum = static_cast<std::int64_t>(size);
    progress.Step = kReadChunk;
    show();
  }
  // Rounded up, so a partial last chunk is a step of its own. Example: 0x680000 bytes gives 7
  // steps.
  const std::size_t steps = (size + kReadChunk - 1) / kReadChunk;
  std::size_t stepsShown = 0;
  const auto advance = [&](std::size_t done) {
    // Takes one step per whole chunk completed. When done reaches size it flushes the remaining
    // steps, capped at Maximum. Example: 0x680000 bytes moves to 0x600000 after six chunks, and
    // then to min(0x700000, 0x680000).
    for (; stepped && stepsShown < steps && (done == size || (stepsShown + 1) * kReadChunk <= done);
         ++stepsShown) {
      progress.Position = std::min(progress.Position + progress.Step, progress.Maximum);
      show();
    }
  };
  if (const int err = ReadSurveyed(file, bytes, result.survey, advance); err != 0) {
    result.error = SystemError(path, err);
    return result;
  }
  if (stepped) {
    progress.Position = progress.Maximum;
    show();
  }
  result.ok = true;
  // Moves the bytes in; on any earlier return the result holds no image and ok stays false.
  result.image = core::Image(std::move(bytes));
  return result;
}

SaveDialogPreset PrepareSaveDialog(const std::string& path) {
  SaveDialogPreset preset;
  const auto slash = path.find_last_of('/');
  // With no folder in the path, InitialDir is left empty.
  preset.InitialDir = slash == std::string::npos ? std::string() : path.substr(0, slash);
  preset.FileName = BaseName(path);
  const auto dot = preset.FileName.find_last_of('.');
  // The extension compare is case-sensitive and uses the last dot. Both "a.FLS" and "a.fls.bak"
  // get filter 1.
  const bool flash = dot != std::string::npos && preset.FileName.substr(dot) == ".fls";
  preset.FilterIndex = flash ? 2 : 1;
  return preset;
}

NameFormat FormatFromFileName(const std::string& pathOrName) {
  NameFormat format;
  const std::string name = BaseName(pathOrName);
  // Example: "16x16font.bin" reads width "16" and height "16". "8x12.bin" has no 'x' third, so it
  // gives no format and no error.
  if (name.size() < 3 || name[2] != 'x') {
    return format;
  }
  const std::string widthText = name.substr(0, 2);
  const std::string heightText = name.substr(3, 2);
  const int width = DecimalField(widthText);
  const int height = DecimalField(heightText);
  if (width < 0 || height < 0) {
    // When both fields fail, the width's text is the one named.
    const std::string& bad = width < 0 ? widthText : heightText;
    format.error = "The file name \"" + name + "\" names no character format: '" + bad +
                   "' is not a valid integer value";
    return format;
  }
  format.Applies = true;
  // DecimalField reads at most two digits, so values up to 99 fit the byte.
  format.Width = static_cast<std::uint8_t>(width);
  format.Height = static_cast<std::uint8_t>(height);
  return format;
}

} // namespace karvel::firmware
