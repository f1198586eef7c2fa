#pragma once
// FreshOnCopy<T>: a component's running state that a copy does not take over. Template copying
// copies components, so a monster made from a template that has run (or from a live monster)
// would otherwise start with the source's counters and flags; wrapped, the copy starts with a
// default T. Content never sees it: it is no field.

namespace zd {

template <typename T>
struct FreshOnCopy {
  FreshOnCopy() = default;
  FreshOnCopy(const FreshOnCopy&) {}
  FreshOnCopy& operator=(const FreshOnCopy&) = delete;

  T value{};
};

}  // namespace zd
