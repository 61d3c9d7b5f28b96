#pragma once
// GoogleTest shows a patch message as "line N: text" in a failure.

#include "files/VkpPatch.h"

#include <ostream>

namespace karvel::files {

inline void PrintTo(const VkpMessage& message, std::ostream* out) {
  *out << LineMessage(message);
}

} // namespace karvel::files
