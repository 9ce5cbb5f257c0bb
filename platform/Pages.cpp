/*
 * Hands out and clears large memory through mmap and madvise, with each range fitted to page
 * boundaries. Large buffers have their size rounded up by LargeLength both when mapped and when
 * unmapped, so the caller must free with the size it asked for. ZeroPages and AdviseHugePages
 * round inward instead, so neighbouring memory in a shared page is left alone.
 */
#include "platform/Pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace {
constexpr std::size_t HugePage = std::size_t{2} << 20;

// A large buffer's length: whole huge pages, so that its end faults in a large page too.
std::size_t LargeLength(std::size_t bytes) { return (bytes + HugePage - 1) / HugePage * HugePage; }
}  // namespace

void* NewLargeBuffer(std::size_t bytes) {
  if (bytes == 0) return nullptr;
  const std::size_t length = LargeLength(bytes);
  // mmap promises only small-page alignment, so one extra huge page guarantees a boundary inside.
  // For 3 MB asked, 6 MB are mapped; a base 1 MB past a boundary gives back 1 MB in front and 1 MB
  // behind.
  void* base = mmap(nullptr, length + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (base == MAP_FAILED) return nullptr;
  // What lies before the first huge-page boundary and after the buffer goes back.
  const auto from = reinterpret_cast<std::uintptr_t>(base);
  const std::uintptr_t start = (from + HugePage - 1) & ~(HugePage - 1);
  if (start > from) munmap(base, start - from);
  const std::uintptr_t end = start + length, to = from + length + HugePage;
  if (to > end) munmap(reinterpret_cast<void*>(end), to - end);
  madvise(reinterpret_cast<void*>(start), length, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(start);
}

std::size_t LargeBufferBytes(std::size_t bytes) { return LargeLength(bytes); }

void FreeLargeBuffer(void* buffer, std::size_t bytes) {
  if (buffer) munmap(buffer, LargeLength(bytes));
}

bool ZeroPages(void* first, std::size_t bytes) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(first), end = begin + bytes;
  const std::uintptr_t inner = (begin + page - 1) / page * page, outer = end / page * page;
  // Done before either memset, so a refusal leaves the bytes as they were.
  if (inner < outer && madvise(reinterpret_cast<void*>(inner), outer - inner, MADV_DONTNEED) != 0) return false;
  if (inner >= outer) {
    std::memset(first, 0, bytes);
    return true;
  }
  std::memset(first, 0, inner - begin);
  std::memset(reinterpret_cast<void*>(outer), 0, end - outer);
  return true;
}

void AdviseHugePages(void* first, std::size_t bytes) {
  const auto begin = reinterpret_cast<std::uintptr_t>(first);
  const std::uintptr_t inner = (begin + HugePage - 1) & ~(HugePage - 1), outer = (begin + bytes) & ~(HugePage - 1);
  if (first && inner < outer) madvise(reinterpret_cast<void*>(inner), outer - inner, MADV_HUGEPAGE);
}
