// Memory that costs nothing until written: large buffers on huge pages, and pages given
// back to the kernel as zero.
#pragma once

#include <cstddef>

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
