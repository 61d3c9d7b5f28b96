#include "core/ByteBuffer.h"

#include <sys/mman.h>

namespace karvel::core {
namespace {

constexpr std::align_val_t kHugePage{kLargeBuffer};

} // namespace

void* AllocateLarge(std::size_t bytes) {
  // Whole huge pages, so that the last part of the buffer is one too.
  const std::size_t rounded = (bytes + kLargeBuffer - 1) / kLargeBuffer * kLargeBuffer;
  void* at = ::operator new(rounded, kHugePage);
#ifdef MADV_HUGEPAGE
  // Only advice: where the system has no huge pages the buffer works as any other.
  ::madvise(at, rounded, MADV_HUGEPAGE);
#endif
  return at;
}

void FreeLarge(void* at) noexcept {
  ::operator delete(at, kHugePage);
}

} // namespace karvel::core
