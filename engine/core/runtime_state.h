#pragma once
// RuntimeState<T>: the scratch values a component works with while it runs, kept apart from the
// fields content sets. A component lists only its authored fields in fields(), so content cannot
// set these; and a copy (a template instantiated, which copies the component) starts from T's
// defaults instead of carrying the source's values.

namespace zd {

template <typename T>
class RuntimeState {
 public:
  RuntimeState() = default;
  RuntimeState(const RuntimeState&) {}
  RuntimeState& operator=(const RuntimeState&) = delete;

  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }

 private:
  T value_{};
};

}  // namespace zd
