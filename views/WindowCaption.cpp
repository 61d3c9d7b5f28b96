/*
 * Builds the caption; a negative size prints as its 32-bit pattern, so -1 shows as FFFFFFFF.
 */
#include "views/WindowCaption.h"

#include "core/NumberText.h"

namespace karvel::views {

std::string WindowCaption(const std::string& name, std::int32_t size) {
  return "KARVEL  [" + name + "]  " + core::Hex8(static_cast<std::uint32_t>(size));
}

} // namespace karvel::views
