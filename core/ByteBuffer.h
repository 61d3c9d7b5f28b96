#pragma once
// A byte vector whose growth leaves the new bytes as they come from the allocator, for
// buffers that a read fills at once: a 32 MiB image is then not first written with zeros
// that the read overwrites. Code that wants zeros asks for them (ByteBuffer(n, 0)).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace karvel::core {

// Buffers of this size and more are laid on whole huge pages where the system offers them:
// a 32 MiB image then costs sixteen page faults instead of eight thousand, which is most of
// the time a read into a fresh buffer takes.
inline constexpr std::size_t kLargeBuffer = std::size_t{2} << 20;
void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* at) noexcept;

template <class T> class DefaultInitAllocator : public std::allocator<T> {
public:
  template <class U> struct rebind { using other = DefaultInitAllocator<U>; };
  using std::allocator<T>::allocator;

  T* allocate(std::size_t n) {
    if (n >= kLargeBuffer / sizeof(T)) {
      if (n > std::allocator_traits<std::allocator<T>>::max_size(*this)) {
        throw std::bad_array_new_length();
      }
      return static_cast<T*>(AllocateLarge(n * sizeof(T)));
    }
    return std::allocator<T>::allocate(n);
  }
  void deallocate(T* at, std::size_t n) noexcept {
    if (n >= kLargeBuffer / sizeof(T)) {
      FreeLarge(at);
      return;
    }
    std::allocator<T>::deallocate(at, n);
  }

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
