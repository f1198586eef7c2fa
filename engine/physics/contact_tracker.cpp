/*
 * Compares the touches of a step with the pairs kept from earlier steps and calls component
 * handlers for the differences. update stamps each touched pair with the step number, walks order_
 * to find pairs without the stamp, merges in the new pairs and then sends the collected events.
 * slots_ leads from a pair's key to its slot in pairs_, which stays the same while order_ is
 * rewritten. The bookkeeping is finished before the first handler runs, so handlers may call
 * forget.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <iterator>

#include "engine/core/entity.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"

namespace zd {

namespace {

// The first id fills the high half, so sorting by key sorts by a, then by b. Ids 2 and 5 give 2 *
// 2^32 + 5 = 8589934597.
std::uint64_t keyOf(std::uint32_t a, std::uint32_t b) { return std::uint64_t(a) << 32 | b; }

// Calls `hook` on every active and enabled component of the collider's entity whose type has
// `handles` (the others would run the empty default). Components added by a handler wait for the
// next event.
template <typename F>
void toComponentsOf(Collider& c, HookBit handles, F&& hook) {
  Entity& e = c.entity();
  // The count is fixed up front, and the live size is checked as well because a handler may remove
  // components.
  const std::size_t n = e.components().size();
  for (std::size_t i = 0; i < n && i < e.components().size(); ++i) {
    Component& comp = *e.components()[i];
    if (comp.type().hasHook(handles) && comp.isActiveAndEnabled()) hook(comp);
  }
}

}  // namespace

std::uint32_t ContactTracker::newSlot() {
  if (freeSlots_.empty()) {
    pairs_.emplace_back();
    return static_cast<std::uint32_t>(pairs_.size() - 1);
  }
  const std::uint32_t slot = freeSlots_.back();
  freeSlots_.pop_back();
  return slot;
}

void ContactTracker::update(const std::vector<Touch>& touches) {
  ++step_;
  entered_.clear();
  for (std::size_t i = 0; i < touches.size(); ++i) {
    const Touch& t = touches[i];
    const std::uint64_t key = keyOf(t.idA, t.idB);
    const auto [it, fresh] = slots_.try_emplace(key, 0);
    if (fresh) {
      it->second = newSlot();
      pairs_[it->second] = {t.a, t.b, t.a->isTrigger || t.b->isTrigger, true, step_, static_cast<std::uint32_t>(i)};
      entered_.push_back({key, it->second});
      continue;
    }
    Pair& p = pairs_[it->second];
    if (p.seen != step_) {
      p.seen = step_;
      p.a = t.a;
      p.b = t.b;
    } else if (p.entered && t.distance < touches[p.touch].distance) {
      p.touch = static_cast<std::uint32_t>(i);  // a deeper duplicate gives the enter its point
    }
  }

  // The kept pairs in key order: those not touched exit, the others stay.
  events_.clear();
  stays_.clear();
  std::size_t kept = 0;
  // Compacts order_ in place: kept never passes the read position. With keys 1, 4, 7 and 4 no
  // longer touching, 7 moves to index 1 and the list shrinks to two. Pairs new in this step are
  // not in order_ yet, so they get no stay.
  for (const Kept& k : order_) {
    const Pair& p = pairs_[k.slot];
    if (p.seen != step_) {
      if (p.trigger) events_.push_back({Kind::Exit, p.a, p.b, {}, {}});
      slots_.erase(k.key);
      freeSlots_.push_back(k.slot);
      continue;
    }
    if (p.trigger) stays_.push_back({Kind::Stay, p.a, p.b, {}, {}});
    order_[kept++] = k;
  }
  order_.resize(kept);

  std::sort(entered_.begin(), entered_.end(), [](const Kept& x, const Kept& y) { return x.key < y.key; });
  for (const Kept& k : entered_) {
    Pair& p = pairs_[k.slot];
    // Cleared so that duplicates in later steps leave touch alone; that index is valid for this
    // step's touches alone.
    p.entered = false;
    const Touch& t = touches[p.touch];
    events_.push_back({p.trigger ? Kind::Enter : Kind::CollisionEnter, p.a, p.b, t.point, t.normal});
  }
  if (!entered_.empty()) {
    merged_.clear();
    std::merge(order_.begin(), order_.end(), entered_.begin(), entered_.end(), std::back_inserter(merged_),
               [](const Kept& x, const Kept& y) { return x.key < y.key; });
    order_.swap(merged_);
  }

  // Exits, then enters, then stays. Handlers may end pairs (forget) but never reach update():
  // the lists stay as they are.
  for (const Event& e : events_) send(e);
  for (const Event& e : stays_) send(e);
}

void ContactTracker::send(const Event& e) {
  Collider& a = *e.a;
  Collider& b = *e.b;
  // Asked again before each handler, since the previous one may have switched off either collider.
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
      // The normal is flipped for the other side: (0, 1, 0) for a becomes (0, -1, 0) for b.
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

// The id may sit in either half of the key. Pairs hold plain Collider pointers that a later step
// can follow, so this must run before a collider is destroyed.
void ContactTracker::forget(std::uint32_t id) {
  std::erase_if(order_, [&](const Kept& k) {
    if (std::uint32_t(k.key >> 32) != id && std::uint32_t(k.key) != id) return false;
    slots_.erase(k.key);
    freeSlots_.push_back(k.slot);
    return true;
  });
}

}  // namespace zd
