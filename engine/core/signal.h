#pragma once
// Signal<Args...>: callbacks raised together. Subscription: the handle that keeps one callback
// connected; it disconnects when it is destroyed or reset, so a component that holds its
// Subscription as a member stops hearing the signal when it goes (a destroyed entity, a scene
// change). The signal may go first: the handle then holds nothing and resetting it is harmless.
//
//   Subscription connect(std::function<void(Args...)> callback)  connects; keep the handle.
//   void raise(Args... args)                                      calls every connected callback,
//                                                                 in the order they connected.
//
// During raise(), a callback may connect (the new one is first called at the next raise),
// disconnect any subscription (it is not called again, even later in this raise), raise the
// signal again, or destroy the signal's owner (the raise finishes over what it started with).
//
// A copied handle is empty: a component copied from a template starts unsubscribed and
// subscribes again as its original did. Handles are moved, never assigned by copy.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace zd {

namespace detail {
// The connected callbacks of one signal, kept apart so a handle can outlive its signal.
class SlotList {
 public:
  virtual ~SlotList() = default;
  virtual void disconnect(std::uint64_t id) = 0;
};
}  // namespace detail

class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::SlotList> slots, std::uint64_t id) : slots_(std::move(slots)), id_(id) {}
  Subscription(const Subscription&) noexcept {}
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& o) noexcept : slots_(std::move(o.slots_)), id_(o.id_) { o.slots_.reset(); }
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      reset();
      slots_ = std::move(o.slots_);
      id_ = o.id_;
      o.slots_.reset();
    }
    return *this;
  }
  ~Subscription() { reset(); }

  // Disconnects now; the callback is never called again.
  void reset() {
    if (auto slots = slots_.lock()) slots->disconnect(id_);
    slots_.reset();
  }
  // True while the callback is connected to a living signal.
  bool connected() const { return !slots_.expired(); }

 private:
  std::weak_ptr<detail::SlotList> slots_;
  std::uint64_t id_ = 0;
};

template <typename... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  Signal() = default;
  // A signal belongs to one owner; a copy of the owner starts with no listeners.
  Signal(const Signal&) : Signal() {}
  Signal& operator=(const Signal&) = delete;

  [[nodiscard]] Subscription connect(Callback callback) {
    const std::uint64_t id = ++slots_->lastId;
    slots_->slots.push_back({id, true, std::move(callback)});
    return Subscription(slots_, id);
  }

  void raise(Args... args) {
    std::shared_ptr<Slots> keep = slots_;  // a callback may destroy this signal
    const std::size_t count = keep->slots.size();
    ++keep->raising;
    for (std::size_t i = 0; i < count; ++i)
      if (keep->slots[i].connected) keep->slots[i].callback(args...);
    if (--keep->raising == 0) keep->compact();
  }

  std::size_t listenerCount() const {
    std::size_t n = 0;
    for (const Slot& s : slots_->slots) n += s.connected ? 1 : 0;
    return n;
  }

 private:
  struct Slot {
    std::uint64_t id;
    bool connected;     // false once disconnected during a raise, until the raise ends
    Callback callback;  // kept alive until then: it may be the one running
  };
  struct Slots final : detail::SlotList {
    std::deque<Slot> slots;  // a deque: connecting during a raise moves no running callback
    std::uint64_t lastId = 0;
    int raising = 0;  // nested raises under way; slots are only erased when none is

    void disconnect(std::uint64_t id) override {
      for (Slot& s : slots)
        if (s.id == id) s.connected = false;
      if (raising == 0) compact();
    }
    void compact() {
      std::erase_if(slots, [](const Slot& s) { return !s.connected; });
    }
  };

  std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace zd
