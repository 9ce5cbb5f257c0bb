// Memory that reads as a pattern until written, and pages given back as zero.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "platform/Pages.h"

namespace {

// A record of an odd size, so that its copies straddle the page boundaries.
struct Record {
  int32_t a[10];
  double b[6];
};
static_assert(sizeof(Record) % 4096 != 0 && 4096 % sizeof(Record) != 0);

Record Pattern() {
  Record r{};
  for (int i = 0; i < 10; ++i) r.a[i] = 1000 + i;
  for (int i = 0; i < 6; ++i) r.b[i] = 0.3175 * i;
  return r;
}

// A region of the caller's own, as the program makes its stores.
struct Region {
  explicit Region(std::size_t bytes) : bytes(bytes) {
    at = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  }
  ~Region() { munmap(at, bytes); }
  Record* records() const { return static_cast<Record*>(at); }
  void* at;
  std::size_t bytes;
};

bool AllPattern(const Region& r, std::size_t count) {
  const Record p = Pattern();
  for (std::size_t i = 0; i < count; ++i)
    if (std::memcmp(&r.records()[i], &p, sizeof p) != 0) return false;
  return true;
}

TEST(PatternPages, ARegionMappedOverReadsAsCopiesUntilWrittenAndEachRegionKeepsItsOwnWrites) {
  const std::size_t count = 5003;  // the last copy ends inside a page
  const std::size_t bytes = count * sizeof(Record);
  const Record p = Pattern();
  PatternPages pages(&p, sizeof p, bytes);
  ASSERT_TRUE(pages.Made());
  Region one(bytes), two(bytes);
  std::memset(one.at, 0xAB, bytes);
  ASSERT_TRUE(pages.MapOver(one.at));
  ASSERT_TRUE(pages.MapOver(two.at));
  EXPECT_TRUE(AllPattern(one, count));
  EXPECT_TRUE(AllPattern(two, count));
  // Writes stay in their region: the other and the copies behind them are unchanged.
  for (std::size_t i = 0; i < count; i += 97) one.records()[i].a[3] = -7;
  EXPECT_EQ(one.records()[97].a[3], -7);
  EXPECT_TRUE(AllPattern(two, count));
  // Mapped over again, a written region reads as the copies again.
  ASSERT_TRUE(pages.MapOver(one.at));
  EXPECT_TRUE(AllPattern(one, count));
}

TEST(ZeroPages, ZeroesExactlyTheBytesGivenWhereverTheyStartAndEnd) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> memory(6 * page);
  struct Case {
    std::size_t from, bytes;
  } cases[] = {
      {0, 6 * page},         // whole pages only, if the vector starts on one
      {3, 4 * page + 5},     // parts of pages at both ends
      {page - 1, 2},         // across one page boundary, no whole page
      {17, 100},             // inside one page
      {2 * page, 0},         // nothing
  };
  for (const Case& k : cases) {
    std::fill(memory.begin(), memory.end(), 0xCD);
    ASSERT_TRUE(ZeroPages(memory.data() + k.from, k.bytes));
    for (std::size_t i = 0; i < memory.size(); ++i) {
      const bool inside = i >= k.from && i < k.from + k.bytes;
      ASSERT_EQ(memory[i], inside ? 0 : 0xCD) << "byte " << i << " of case " << k.from << "+" << k.bytes;
    }
  }
}

}  // namespace
