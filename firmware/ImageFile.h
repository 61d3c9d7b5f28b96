#pragma once
// Reading an image file from disk into a new image, with the progress feedback of a long
// read, and the two things the file name decides: the save dialog's preset type and an
// optional character format from a size prefix such as "16x16...".

#include "core/Image.h"
#include "firmware/ImageSurvey.h"

#include <cstdint>
#include <functional>
#include <string>

namespace karvel::firmware {

inline constexpr std::int64_t kWholeReadLimit = 0x600000;
inline constexpr std::int64_t kReadChunk = 0x100000;

// How far a long read has come: whether it reports progress at all (files above 6 MiB), the
// bytes read, the file size and the bytes of one step; the window mirrors it on every report.
struct ReadProgress {
  bool Visible = false;
  std::int64_t Position = 0;
  std::int64_t Maximum = 100;
  std::int64_t Step = 10;
};
using ProgressReport = std::function<void(const ReadProgress&)>;

struct ImageReadResult {
  bool ok = false;
  std::string error; // names the file and gives the system's reason
  core::Image image;
  ImageSurvey survey; // of the image as read, for its analysis
};

// Reads the whole file into a new image; the caller's image is untouched whatever happens.
// Files above 6 MiB report progress, stepping once per 1 MiB read and ending at the maximum;
// progress is the caller's, and report (if set) sees every change of it.
ImageReadResult ReadImageFile(const std::string& path, ReadProgress& progress,
                              const ProgressReport& report = {});

// The save dialog prepared after a load: the file's folder and name, and the filter index:
// 2 ("flash file") for the extension ".fls" exactly, else 1 ("binary file").
struct SaveDialogPreset {
  std::string InitialDir;
  std::string FileName;
  int FilterIndex = 1;
};
SaveDialogPreset PrepareSaveDialog(const std::string& path);

// The character format named by a file name whose third character is "x": characters 1-2
// are the width, 4-5 the height. Applies is false for other names; a name whose numbers do
// not read as decimals gives Applies false and an error the caller shows.
struct NameFormat {
  bool Applies = false;
  std::uint8_t Width = 0;
  std::uint8_t Height = 0;
  std::string error;
};
NameFormat FormatFromFileName(const std::string& pathOrName);

} // namespace karvel::firmware
