#pragma once
// Asynchronous steps as C++20 coroutines that always resume on the main thread.
//
// Task: the return type of a coroutine that starts at once and runs by itself; its frame frees
// itself at the end. An exception that leaves a Task is written to the debug log as
// "task failed: <what>" and ends the task (nobody is waiting for it).
//
// Async<T>: a result that arrives later, made by a Completer<T>. `co_await async` suspends the
// coroutine and resumes it through the TaskQueue, at the next drain after the result is set,
// even when it was set already: code after a co_await never runs inside the call that started
// the coroutine. await returns the value or throws the error the completer set.
// boundTo(object) ties the wait to a scene object: if the object is destroyed before the
// result arrives, the coroutine's frame is freed instead of resumed. A resumption that is
// dropped unrun (TaskQueue::clear, or the run ending first) frees the frame too.
//
// Completer<T>: the producing side. Set a value or an error once, on the main thread (platform
// glue posts to the TaskQueue first). When the last copy of an unsettled completer goes away,
// the wait fails with AbandonedError, so no waiter is left hanging.

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/task_queue.h"
#include "engine/platform/coroutine.h"

namespace zd {

struct Task {
  struct promise_type {
    Task get_return_object() noexcept { return {}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };
};

class AbandonedError : public std::runtime_error {
 public:
  AbandonedError() : std::runtime_error("the asynchronous step was abandoned") {}
};

namespace detail {

template <typename T>
struct AsyncState {
  std::optional<T> value;
  std::exception_ptr error;
  bool settled = false;
  std::coroutine_handle<> waiter;
  std::shared_ptr<Object::Cell> owner;  // set by boundTo

  // The waiter's resumption, as work posted to the TaskQueue. Work dropped without running (the
  // queue cleared, the run ending before the next drain) frees the waiting frame instead, so a
  // suspended coroutine never outlives the run.
  struct Resumption {
    std::shared_ptr<AsyncState> state;
    explicit Resumption(std::shared_ptr<AsyncState> s) : state(std::move(s)) {}
    Resumption(const Resumption&) = delete;
    Resumption& operator=(const Resumption&) = delete;
    ~Resumption() {
      if (auto h = std::exchange(state->waiter, {})) h.destroy();
    }
    void run() {
      auto h = std::exchange(state->waiter, {});
      if (!h) return;
      if (state->owner && !state->owner->target) {
        h.destroy();
      } else {
        h.resume();
      }
    }
  };

  void resumeLater(const std::shared_ptr<AsyncState>& self) {
    auto resumption = std::make_shared<Resumption>(self);
    TaskQueue::post([resumption] { resumption->run(); });
  }
  void settle(const std::shared_ptr<AsyncState>& self) {
    settled = true;
    if (waiter) resumeLater(self);
  }
};

template <typename T>
struct CompleterLink {
  std::shared_ptr<AsyncState<T>> state;
  ~CompleterLink() {
    if (!state->settled) {
      state->error = std::make_exception_ptr(AbandonedError());
      state->settle(state);
    }
  }
};

}  // namespace detail

template <typename T>
class Async {
 public:
  explicit Async(std::shared_ptr<detail::AsyncState<T>> state) : state_(std::move(state)) {}

  Async& boundTo(const Object& owner) & {
    state_->owner = owner.cell();
    return *this;
  }
  Async&& boundTo(const Object& owner) && {
    state_->owner = owner.cell();
    return std::move(*this);
  }

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) {
    state_->waiter = h;
    if (state_->settled) state_->resumeLater(state_);
  }
  T await_resume() {
    if (state_->error) std::rethrow_exception(state_->error);
    return std::move(*state_->value);
  }

 private:
  std::shared_ptr<detail::AsyncState<T>> state_;
};

template <typename T>
class Completer {
 public:
  Completer() : link_(std::make_shared<detail::CompleterLink<T>>()) {
    link_->state = std::make_shared<detail::AsyncState<T>>();
  }
  Async<T> async() const { return Async<T>(link_->state); }
  void setValue(T value) {
    auto& s = link_->state;
    if (s->settled) return;
    s->value = std::move(value);
    s->settle(s);
  }
  template <typename E>
  void setError(E error) {
    auto& s = link_->state;
    if (s->settled) return;
    s->error = std::make_exception_ptr(std::move(error));
    s->settle(s);
  }

 private:
  std::shared_ptr<detail::CompleterLink<T>> link_;
};

}  // namespace zd
