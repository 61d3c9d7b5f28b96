/*
 * Forwards the huge-page allocation and release to the platform layer.
 */
#include "core/ByteBuffer.h"

#include "platform/LargeMemory.h"

namespace karvel::core {

void* AllocateLarge(std::size_t bytes) {
  return platform::AllocateLarge(bytes);
}

void FreeLarge(void* at) noexcept {
  platform::FreeLarge(at);
}

} // namespace karvel::core
