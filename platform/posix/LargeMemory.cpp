#include "platform/LargeMemory.h"

#include <new>
#include <sys/mman.h>

namespace karvel::platform {
namespace {

constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;
constexpr std::align_val_t kHugePage{kHugePageBytes};

} // namespace

void* AllocateLarge(std::size_t bytes) {
  // Whole huge pages, so that the last part of the buffer is one too.
  const std::size_t rounded = (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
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

} // namespace karvel::platform
