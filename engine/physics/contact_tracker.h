#pragma once
// ContactTracker: turns the set of touching collider pairs of each physics step into contact
// events (engine internal; PhysicsWorld feeds it).
//
// A pair is a trigger pair when either collider is a trigger: it gets enter on its first step,
// stay on every later step it still touches and exit on the step it stops. A pair of two solid
// colliders gets collision enter on its first step. Each event goes to both sides: to every
// active and enabled component of the entity that owns each collider. Events are sent in this
// order: exits, then enters, then stays, each in pair order. An event is dropped when either
// collider is no longer active and enabled when its turn comes (a handler destroyed or switched
// it off), so destroyed entities receive nothing.
//
// The touching pairs are kept from step to step: a step looks each touch up by its pair's key,
// walks the kept pairs once in key order (the exits and stays fall out of that walk) and sorts
// only the pairs that entered.

#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

namespace zd {

class Collider;

class ContactTracker {
 public:
  struct Touch {
    std::uint32_t idA, idB;  // proxy ids; idA < idB
    Collider* a;
    Collider* b;
    glm::vec3 point;   // world
    glm::vec3 normal;  // pushes `a` away from `b`
    float distance;    // <= 0; the deepest point wins when a pair is reported twice
  };

  // Replaces the touching set with `touches` (any order, duplicates allowed) and sends the
  // events.
  void update(const std::vector<Touch>& touches);
  // Ends every pair of the collider with this id without events.
  void forget(std::uint32_t id);
  std::size_t pairCount() const { return order_.size(); }

 private:
  enum class Kind { Enter, Stay, Exit, CollisionEnter };
  struct Pair {
    Collider* a;
    Collider* b;
    bool trigger;
    bool entered;          // first touched in the step under way
    std::uint32_t seen;    // the last step that touched it
    std::uint32_t touch;   // entered: the deepest of its touches in that step (index into them)
  };
  struct Kept {
    std::uint64_t key;
    std::uint32_t slot;  // in pairs_
  };
  struct Event {
    Kind kind;
    Collider* a;
    Collider* b;
    glm::vec3 point;
    glm::vec3 normal;
  };

  void send(const Event& e);
  std::uint32_t newSlot();

  std::uint32_t step_ = 0;
  std::vector<Pair> pairs_;                                // by slot; free slots listed below
  std::vector<std::uint32_t> freeSlots_;
  std::unordered_map<std::uint64_t, std::uint32_t> slots_;  // key -> slot
  std::vector<Kept> order_;                                // every pair, by key
  std::vector<Kept> entered_;
  std::vector<Kept> merged_;
  std::vector<Event> events_;
  std::vector<Event> stays_;
};

}  // namespace zd
