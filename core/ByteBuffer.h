#pragma once
// A byte vector whose growth leaves the new bytes as they come from the allocator, for
// buffers that a read fills at once: a 32 MiB image is then not first written with zeros
// that the read overwrites. Code that wants zeros asks for them (ByteBuffer(n, 0)).

#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace karvel::core {

template <class T> class DefaultInitAllocator : public std::allocator<T> {
public:
  template <class U> struct rebind { using other = DefaultInitAllocator<U>; };
  using std::allocator<T>::allocator;

  // Construction without arguments default-initialises: nothing is written for a byte.
  template <class U> void construct(U* at) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(at)) U;
  }
  template <class U, class... Args> void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
};

using ByteBuffer = std::vector<std::uint8_t, DefaultInitAllocator<std::uint8_t>>;

} // namespace karvel::core
