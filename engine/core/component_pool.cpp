#include "engine/core/component_pool.h"

#include <array>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ZD_COMPONENT_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZD_COMPONENT_POOL 0
#endif
#endif
#ifndef ZD_COMPONENT_POOL
#define ZD_COMPONENT_POOL 1
#endif

namespace zd {

namespace {

// Sizes are rounded up to this step; each rounded size has its own free list.
constexpr std::size_t kStep = alignof(std::max_align_t);
// Components larger than this come from the heap.
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kBlockBytes = 64 * 1024;

struct FreeSlot {
  FreeSlot* next;
};

struct SizeClass {
  FreeSlot* freeSlots = nullptr;
  std::byte* next = nullptr;  // the rest of the newest block
  std::byte* end = nullptr;
};

struct Pool {
  std::mutex mutex;
  std::array<SizeClass, kLargest / kStep> classes;
  std::vector<std::unique_ptr<std::byte[]>> blocks;
};

Pool& pool() {
  static Pool* p = new Pool;  // never destroyed: components may be freed during static destruction
  return *p;
}

std::size_t classOf(std::size_t size) { return (size + kStep - 1) / kStep - 1; }

}  // namespace

void* ComponentPool::allocate(std::size_t size) {
  if (!ZD_COMPONENT_POOL || size > kLargest || size == 0) return ::operator new(size);
  Pool& p = pool();
  const std::lock_guard lock(p.mutex);
  SizeClass& sc = p.classes[classOf(size)];
  if (FreeSlot* slot = sc.freeSlots) {
    sc.freeSlots = slot->next;
    return slot;
  }
  const std::size_t slotBytes = (classOf(size) + 1) * kStep;
  if (sc.next == nullptr || static_cast<std::size_t>(sc.end - sc.next) < slotBytes) {
    p.blocks.push_back(std::make_unique<std::byte[]>(kBlockBytes));
    sc.next = p.blocks.back().get();
    sc.end = sc.next + kBlockBytes;
  }
  void* memory = sc.next;
  sc.next += slotBytes;
  return memory;
}

void ComponentPool::release(void* memory, std::size_t size) noexcept {
  if (!memory) return;
  if (!ZD_COMPONENT_POOL || size > kLargest || size == 0) {
    ::operator delete(memory);
    return;
  }
  Pool& p = pool();
  const std::lock_guard lock(p.mutex);
  SizeClass& sc = p.classes[classOf(size)];
  sc.freeSlots = new (memory) FreeSlot{sc.freeSlots};
}

}  // namespace zd
