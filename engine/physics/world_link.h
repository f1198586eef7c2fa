#pragma once
// WorldLink: the pointer a component keeps to its state inside the scene's PhysicsWorld. A copy
// (a template instantiated) starts unlinked: the copy gets its own state when it is enabled.

namespace zd {

template <typename T>
class WorldLink {
 public:
  WorldLink() = default;
  WorldLink(const WorldLink&) {}
  WorldLink& operator=(const WorldLink&) { return *this; }

  T* get() const { return target_; }
  void set(T* target) { target_ = target; }

 private:
  T* target_ = nullptr;
};

}  // namespace zd
