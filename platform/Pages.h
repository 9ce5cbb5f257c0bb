// Memory that reads as given contents without being written: untouched pages cost no
// memory, and a page is made only when it is first written.
#pragma once

#include <cstddef>

// Copies of a pattern laid end to end in a file in shared memory, written once (on any
// thread). A region mapped over privately reads as those copies; a page of it is copied
// when first written, and the file itself is never changed.
class PatternPages {
 public:
  // bytes of copies of the first patternbytes bytes at pattern.
  PatternPages(const void* pattern, std::size_t patternbytes, std::size_t bytes);
  ~PatternPages();
  PatternPages(const PatternPages&) = delete;
  PatternPages& operator=(const PatternPages&) = delete;

  // False when the file could not be made: MapOver then always fails.
  bool Made() const { return file_ >= 0; }
  // Maps the copies over the region of this many bytes at at (on a page boundary, memory
  // the caller mapped itself and owns, to the end of its last page): it reads as the
  // copies again, and the pages written before are given back. False where that cannot
  // be done; the region then holds zero pages.
  bool MapOver(void* at) const;

 private:
  int file_ = -1;
  std::size_t bytes_ = 0;
};

// Memory of the program's own for a large buffer (zero pages, each made when first
// touched), on huge-page boundaries and marked for huge pages: its first touch faults in
// a few large pages instead of thousands of small ones. Null where there is none; given
// back with FreeLargeBuffer and the same size.
void* NewLargeBuffer(std::size_t bytes);
void FreeLargeBuffer(void* buffer, std::size_t bytes);

// Gives the whole pages within the bytes at first back to the kernel (memory the program
// has of its own, not mapped from a file: they read as zero again and cost nothing until
// written) and writes zeros over the parts of pages at the ends. False (nothing changed)
// where the kernel refuses.
bool ZeroPages(void* first, std::size_t bytes);
