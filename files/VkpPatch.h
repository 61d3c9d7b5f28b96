#pragma once
// A vkp patch as read from its text: the records with their addresses, old and new bytes,
// and every error and warning by line. Reading never stops at an error: a patch is read to
// its end so that all its faults are told at once, and a patch with any error is never
// applied.

#include "core/Message.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace karvel::files {

// What the patch's pragmas said when a record was read.
struct VkpPragmas {
  bool WarnNoOldOnApply = true;
  bool WarnIfNewExistOnApply = true;
  bool WarnIfOldExistOnUndo = true;
  bool Undo = true;
  bool OldEqualFF = false;
  bool operator==(const VkpPragmas&) const = default;
};

struct VkpRecord {
  int Line = 0;
  std::int64_t Address = 0;      // the written address with the offset in force added; 0..FFFFFFFF
  std::vector<std::uint8_t> Old; // empty when the record has none
  std::vector<std::uint8_t> New;
  VkpPragmas Pragmas;

  bool HasOld() const { return !Old.empty(); }
  // The bytes the record checks or writes from Address on.
  std::int64_t Span() const {
    return static_cast<std::int64_t>(Old.size() > New.size() ? Old.size() : New.size());
  }
};

struct VkpMessage {
  int Line = 0;
  core::Message Text;
  bool operator==(const VkpMessage&) const = default;
};

struct VkpPatch {
  std::vector<VkpRecord> Records; // in file order
  std::vector<VkpMessage> Errors; // in line order
  std::vector<VkpMessage> Warnings;
};

// Reads the windows-1251 text of a patch; lines end in CR LF, LF or CR.
VkpPatch ReadVkpPatch(std::string_view text);

// "line 12: odd number of hexadecimal digits".
std::string LineMessage(const VkpMessage& message);

} // namespace karvel::files
