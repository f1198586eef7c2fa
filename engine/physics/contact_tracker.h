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

#include <cstdint>
#include <glm/glm.hpp>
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
  std::size_t pairCount() const { return pairs_.size(); }

 private:
  enum class Kind { Enter, Stay, Exit, CollisionEnter };
  struct Pair {
    std::uint64_t key;
    Collider* a;
    Collider* b;
    bool trigger;
  };
  struct Event {
    Kind kind;
    Collider* a;
    Collider* b;
    glm::vec3 point;
    glm::vec3 normal;
  };

  struct SortKey {
    std::uint64_t pair;
    float distance;
    std::uint32_t index;  // in the touches given to update()
  };

  void send(const Event& e);

  std::vector<Pair> pairs_;  // sorted by key
  std::vector<Pair> next_;
  std::vector<Event> events_;
  std::vector<Event> stays_;
  std::vector<SortKey> order_;
};

}  // namespace zd
