#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"

namespace zd {

namespace {

std::uint64_t keyOf(std::uint32_t a, std::uint32_t b) { return std::uint64_t(a) << 32 | b; }

// Calls `hook` on every active and enabled component of the collider's entity whose type has
// `handles` (the others would run the empty default). Components added by a handler wait for the
// next event.
template <typename F>
void toComponentsOf(Collider& c, HookBit handles, F&& hook) {
  Entity& e = c.entity();
  const std::size_t n = e.components().size();
  for (std::size_t i = 0; i < n && i < e.components().size(); ++i) {
    Component& comp = *e.components()[i];
    if (comp.type().hasHook(handles) && comp.isActiveAndEnabled()) hook(comp);
  }
}

}  // namespace

void ContactTracker::update(const std::vector<Touch>& touches) {
  // Sorted by pair, the deepest first: small sort keys, the touches stay where they are.
  order_.clear();
  for (std::size_t i = 0; i < touches.size(); ++i)
    order_.push_back({keyOf(touches[i].idA, touches[i].idB), touches[i].distance, static_cast<std::uint32_t>(i)});
  std::sort(order_.begin(), order_.end(), [](const SortKey& x, const SortKey& y) {
    return x.pair != y.pair ? x.pair < y.pair : x.distance != y.distance ? x.distance < y.distance : x.index < y.index;
  });
  next_.clear();
  events_.clear();
  stays_.clear();
  std::size_t old = 0;
  for (const SortKey& k : order_) {
    const Touch& t = touches[k.index];
    const std::uint64_t key = k.pair;
    if (!next_.empty() && next_.back().key == key) continue;  // a shallower duplicate
    for (; old < pairs_.size() && pairs_[old].key < key; ++old)
      if (pairs_[old].trigger) events_.push_back({Kind::Exit, pairs_[old].a, pairs_[old].b, {}, {}});
    const bool trigger = t.a->isTrigger || t.b->isTrigger;
    next_.push_back({key, t.a, t.b, trigger});
    if (old < pairs_.size() && pairs_[old].key == key) {
      ++old;
      if (trigger) stays_.push_back({Kind::Stay, t.a, t.b, {}, {}});
    } else {
      events_.push_back({trigger ? Kind::Enter : Kind::CollisionEnter, t.a, t.b, t.point, t.normal});
    }
  }
  for (; old < pairs_.size(); ++old)
    if (pairs_[old].trigger) events_.push_back({Kind::Exit, pairs_[old].a, pairs_[old].b, {}, {}});
  pairs_.swap(next_);

  // Exits first, then enters, then stays; the stable partition keeps pair order within each.
  std::stable_partition(events_.begin(), events_.end(), [](const Event& e) { return e.kind == Kind::Exit; });
  // Handlers may end pairs (forget) but never reach update(): the lists stay as they are.
  for (const Event& e : events_) send(e);
  for (const Event& e : stays_) send(e);
}

void ContactTracker::send(const Event& e) {
  Collider& a = *e.a;
  Collider& b = *e.b;
  auto live = [&] { return a.isActiveAndEnabled() && b.isActiveAndEnabled(); };
  if (!live()) return;
  switch (e.kind) {
    case Kind::Enter:
      toComponentsOf(a, HookBit::Trigger, [&](Component& c) {
        if (live()) c.onTriggerEnter(b);
      });
      toComponentsOf(b, HookBit::Trigger, [&](Component& c) {
        if (live()) c.onTriggerEnter(a);
      });
      break;
    case Kind::Stay:
      toComponentsOf(a, HookBit::Trigger, [&](Component& c) {
        if (live()) c.onTriggerStay(b);
      });
      toComponentsOf(b, HookBit::Trigger, [&](Component& c) {
        if (live()) c.onTriggerStay(a);
      });
      break;
    case Kind::Exit:
      toComponentsOf(a, HookBit::Trigger, [&](Component& c) {
        if (live()) c.onTriggerExit(b);
      });
      toComponentsOf(b, HookBit::Trigger, [&](Component& c) {
        if (live()) c.onTriggerExit(a);
      });
      break;
    case Kind::CollisionEnter: {
      const Contact forA{a, b, e.point, e.normal};
      const Contact forB{b, a, e.point, -e.normal};
      toComponentsOf(a, HookBit::CollisionEnter, [&](Component& c) {
        if (live()) c.onCollisionEnter(forA);
      });
      toComponentsOf(b, HookBit::CollisionEnter, [&](Component& c) {
        if (live()) c.onCollisionEnter(forB);
      });
      break;
    }
  }
}

void ContactTracker::forget(std::uint32_t id) {
  std::erase_if(pairs_, [id](const Pair& p) { return std::uint32_t(p.key >> 32) == id || std::uint32_t(p.key) == id; });
}

}  // namespace zd
