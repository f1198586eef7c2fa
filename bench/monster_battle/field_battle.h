#pragma once
// The training field run through the game: the shipped content, with the bench's own copy of the
// scene 训练场 whose spawn director may hold more than 100 live monsters and fills the field
// quickly (several copies of the director, each at the highest rate).

#include <filesystem>
#include <memory>

#include "engine/core/content_loader.h"
#include "engine/core/runtime.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/physics_world.h"

namespace bench {

class FieldBattle {
 public:
  // The most monsters the engine holds on this field: a flying one, the largest, is five
  // colliders and bodies in physics.
  static constexpr int kMostMonsters = static_cast<int>(zd::PhysicsWorld::kMostObjects / 5) < zd::NavMesh::kMostAgents
                                           ? static_cast<int>(zd::PhysicsWorld::kMostObjects / 5)
                                           : zd::NavMesh::kMostAgents;

  explicit FieldBattle(int monsters);
  ~FieldBattle();
  // Runs until the live count reaches the monster count; returns the simulated seconds it took.
  double fill();
  // One frame of one fixed step.
  void step();
  int liveMonsters() const;

 private:
  int monsters_;
  std::filesystem::path dir_;
  std::unique_ptr<zd::ContentLoader> content_;
  std::unique_ptr<zd::Runtime> runtime_;
};

}  // namespace bench
