// Component memory: every size gets aligned memory of its own that no other live allocation
// shares, and memory given back is used again without touching what is still alive.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/component_pool.h"

namespace zd::test {
namespace {

struct Held {
  std::byte* memory;
  std::size_t size;
  unsigned char mark;
};

void fill(const Held& h) { std::memset(h.memory, h.mark, h.size); }
bool intact(const Held& h) {
  return std::all_of(h.memory, h.memory + h.size, [&](std::byte b) { return b == std::byte{h.mark}; });
}

TEST(ComponentPoolTest, SizesAcrossTheClassesGetAlignedSeparateMemoryAndReuseFreedMemorySafely) {
  // Each side of a size class's step, the largest pooled size and sizes past it.
  const std::vector<std::size_t> sizes = {1, 15, 16, 17, 48, 56, 1000, 1024, 1025, 4096};
  std::vector<Held> held;
  unsigned char mark = 1;
  for (int round = 0; round < 3; ++round) {
    for (std::size_t size : sizes)
      for (int i = 0; i < 300; ++i) {
        held.push_back({static_cast<std::byte*>(ComponentPool::allocate(size)), size, mark});
        fill(held.back());
        mark = static_cast<unsigned char>(mark % 250 + 1);
      }
    // Give back every other allocation, so the next round reuses freed memory between live ones.
    std::vector<Held> kept;
    for (std::size_t i = 0; i < held.size(); ++i) {
      if (i % 2 == 0) kept.push_back(held[i]);
      else ComponentPool::release(held[i].memory, held[i].size);
    }
    held.swap(kept);
  }
  for (const Held& h : held) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(h.memory) % alignof(std::max_align_t), 0u) << h.size;
    EXPECT_TRUE(intact(h)) << "an allocation of " << h.size << " bytes was written over";
  }
  std::sort(held.begin(), held.end(), [](const Held& a, const Held& b) { return a.memory < b.memory; });
  for (std::size_t i = 1; i < held.size(); ++i)
    EXPECT_LE(held[i - 1].memory + held[i - 1].size, held[i].memory) << "allocations overlap";
  for (const Held& h : held) ComponentPool::release(h.memory, h.size);
}

}  // namespace
}  // namespace zd::test
