// Fuzzing of the settings file: krv.ini is read, the options the program keeps across runs
// are changed and written back into the same file, and the file is read again. What was
// written must read back, and every other setting must read as before.
//
//   U8  options to write: bits 0-4 AutoWrite, Zoomx2, SizePrefix, AddrPrefix, Test,
//       bits 5-7 F16, SmartMode, SafeMode
//   U16 how Align changes: added to it as a signed number
//   the rest: the file's bytes
#include "fuzz/FuzzInput.h"
#include "fuzz/ScratchFile.h"

#include "core/SettingsFile.h"

namespace karvel::fuzzing {

void Run(FuzzInput& in) {
  const std::uint8_t flags = in.U8();
  const auto alignDelta = static_cast<std::int16_t>(in.U16());
  static const std::string path = Scratch().File("krv.ini");
  WriteScratch(path, in.Rest());

  const core::Settings read = core::LoadSettings(path);
  core::Settings written = read;
  written.AutoWrite = (flags & 1) != 0;
  written.Zoomx2 = (flags & 2) != 0;
  written.SizePrefix = (flags & 4) != 0;
  written.AddrPrefix = (flags & 8) != 0;
  written.Test = (flags & 16) != 0;
  written.F16 = (flags & 32) != 0;
  written.SmartMode = (flags & 64) != 0;
  written.SafeMode = (flags & 128) != 0;
  written.Align = static_cast<int>(
      static_cast<std::int32_t>(static_cast<std::uint32_t>(read.Align) +
                                static_cast<std::uint32_t>(static_cast<std::int32_t>(alignDelta))));
  if (!core::SaveSettings(path, written).ok) {
    __builtin_trap(); // the scratch folder is writable
  }
  if (core::LoadSettings(path) != written) {
    __builtin_trap();
  }
}

} // namespace karvel::fuzzing
