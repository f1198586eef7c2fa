#pragma once
// PhysicsWorld: the scene's physics, on Bullet. Reach it with scene.system<PhysicsWorld>(); it
// is created with the first collider or rigidbody enabled in the scene and reads the scene's
// "physics" config once, then (see LayerMatrix for its form).
//
// Every fixed step, after the components' onFixedStep:
//   1. colliders and kinematic bodies take their entities' current transforms (navigation,
//      scripted moves, clips); dynamic bodies whose entity was moved by code are teleported;
//      forces from Rigidbody::addForce are applied;
//   2. Bullet steps by the fixed step;
//   3. dynamic bodies write their world pose back to their entities;
//   4. contact events are sent (see ContactTracker for their order and who receives them).
//
// Contact rules: a collider belongs to the nearest Rigidbody on its entity or above. Two colliders
// of the same body never report, nor do two colliders without a body; the layer matrix filters
// the rest. Two colliders touch while a contact point between them has a distance of 0 or less.
// Trigger pairs (either side a trigger, including two triggers) report enter, stay and exit; two
// solid colliders report collision enter.
//
// Pairs nobody listens to are never generated: two solid colliders neither of which belongs to a
// dynamic body (static against kinematic, kinematic against kinematic) pair only when a component
// on one of their entities overrides onCollisionEnter. Such a pair cannot push anything, so
// without a listener it would cost a narrowphase every step for nothing; a listener added later
// takes effect at the next step. Keep the rest out with the layer matrix (see "Physics layers of
// a battle" in docs/architecture.md).
//
// Limits: up to 16384 colliders and bodies per scene (more are logged once and take no part);
// things beyond 1000 m from the origin still collide, only at a higher cost.

#include <cstddef>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/scene_system.h"
#include "engine/physics/layer_matrix.h"

namespace zd {

class Scene;
class Collider;
class Rigidbody;
class BulletScene;

class PhysicsWorld final : public SceneSystem {
 public:
  static constexpr std::size_t kMostObjects = 16384;  // colliders and bodies that take part (see Limits)

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  void fixedStep(float dt) override;

  const LayerMatrix& layers() const;
  glm::vec3 gravity() const;  // m/s², (0, -9.81, 0) by default
  void setGravity(const glm::vec3& g);

  // Figures for benchmarks and tests.
  std::size_t colliderCount() const;
  std::size_t touchingPairCount() const;

  // Called by Collider and Rigidbody as they are enabled and disabled.
  void add(Collider& c);
  void remove(Collider& c);
  void add(Rigidbody& rb);
  void remove(Rigidbody& rb);

 private:
  Scene& scene_;
  std::unique_ptr<BulletScene> bullet_;
};

}  // namespace zd
