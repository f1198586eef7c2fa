#pragma once
// ComponentPool: the memory components live in. Components of one size are carved one after
// another from large blocks, so the components a scene creates together (an entity's, a spawned
// monster's, a loaded scene's) lie side by side, and the frame and fixed-step hook loops walk
// memory close to in order instead of hopping over the heap. A freed component's memory goes
// back to the blocks for the next component of its size; blocks are kept for the process.
//
// Sanitized builds give every component its own heap allocation, so the sanitizer still sees a
// component used after it was freed.

#include <cstddef>

namespace zd {

class ComponentPool {
 public:
  static void* allocate(std::size_t size);
  static void release(void* memory, std::size_t size) noexcept;
};

}  // namespace zd
