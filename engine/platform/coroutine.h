#pragma once
// The standard coroutine names for every compiler the game builds with: the WebAssembly build's
// libc++ still keeps them in std::experimental, where its clang looks for them too.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
