#pragma once
// Memory for large buffers, taken from the system in whole pages, on huge or large pages where
// the system offers them; the caller's buffers of 2 MiB and more come from here.

#include <cstddef>

namespace karvel::platform {

// Throws std::bad_alloc when there is none.
void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* at) noexcept;

} // namespace karvel::platform
