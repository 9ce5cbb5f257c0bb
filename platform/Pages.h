// Memory that costs nothing until written: large buffers on huge pages, and pages given
// back to the kernel as zero.
#pragma once

#include <cstddef>
#include <new>

// Memory of the program's own for a large buffer (zero pages, each made when first
// touched), on huge-page boundaries and marked for huge pages: its first touch faults in
// a few large pages instead of thousands of small ones. Null where there is none; given
// back with FreeLargeBuffer and the same size.
void* NewLargeBuffer(std::size_t bytes);
void FreeLargeBuffer(void* buffer, std::size_t bytes);
// The bytes a large buffer asked for with bytes holds: whole huge pages, the last of
// them faulted in whole by the first touch of its first byte.
std::size_t LargeBufferBytes(std::size_t bytes);

// Gives the whole pages within the bytes at first back to the kernel (memory the program
// has of its own, not mapped from a file: they read as zero again and cost nothing until
// written) and writes zeros over the parts of pages at the ends. False (nothing changed)
// where the kernel refuses.
bool ZeroPages(void* first, std::size_t bytes);

// Marks the whole huge pages within the bytes at first for huge pages: memory of the
// program's own not yet written (a large container's room just reserved) then faults in
// a few large pages instead of thousands of small ones. Nothing changes where the kernel
// refuses.
void AdviseHugePages(void* first, std::size_t bytes);

// The allocator of containers that grow large: room of a megabyte or more is a large
// buffer (above), smaller room comes from the heap. Under the address sanitizer all of it
// comes from the heap, where the sanitizer sees its bounds.
template <class T>
struct LargeBufferAllocator {
  using value_type = T;
  static constexpr std::size_t LargeBytes = std::size_t{1} << 20;

  LargeBufferAllocator() = default;
  template <class U>
  LargeBufferAllocator(const LargeBufferAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
#if !defined(__SANITIZE_ADDRESS__)
    if (n * sizeof(T) >= LargeBytes) {
      if (void* p = NewLargeBuffer(n * sizeof(T))) return static_cast<T*>(p);
      throw std::bad_alloc();
    }
#endif
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept {
#if !defined(__SANITIZE_ADDRESS__)
    if (n * sizeof(T) >= LargeBytes) {
      FreeLargeBuffer(p, n * sizeof(T));
      return;
    }
#endif
    ::operator delete(p);
  }
  template <class U>
  bool operator==(const LargeBufferAllocator<U>&) const noexcept {
    return true;
  }
};
