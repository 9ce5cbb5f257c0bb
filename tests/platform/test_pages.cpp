// Pages given back as zero.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/Pages.h"

namespace {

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
