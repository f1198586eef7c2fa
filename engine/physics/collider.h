#pragma once
// Collider: the base of BoxCollider and SphereCollider. A collider takes part in physics while it
// is active and enabled; its layer is its entity's layer. It belongs to the nearest enabled
// Rigidbody on its entity or above it; with none it is static (the ground, buildings, volumes).
//
// A solid collider of a dynamic body moves with that body; every other collider follows its
// entity's transform, read before each physics step. Fields may change at run time (a resized
// volume, a collider turned into a trigger): the change applies at the next step.
//
// Enabling a collider that already overlaps something reports enter at the next step;
// disabling or destroying it ends its pairs silently (no exit events).

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/physics/world_link.h"

namespace zd {

class Rigidbody;
struct ColliderProxy;

class Collider : public Component {
 public:
  glm::vec3 center{0.0f};  // in the entity's local space
  bool isTrigger = false;  // reports overlaps, never pushes

  void fields(FieldVisitor& v) override {
    field(v, "center", center);
    field(v, "isTrigger", isTrigger);
  }
  void onEnable() override;
  void onDisable() override;

  // The nearest enabled Rigidbody on this entity or above, or null (a static collider).
  Rigidbody* attachedRigidbody() const;
  // World position of `center`.
  glm::vec3 worldCenter() const;

  enum class Shape { Box, Sphere };
  virtual Shape shape() const = 0;
  // Half extents for a box, (radius, radius, radius) for a sphere; in the entity's local units.
  virtual glm::vec3 extents() const = 0;

 private:
  friend class BulletScene;
  WorldLink<ColliderProxy> proxy_;  // owned by the scene's PhysicsWorld while enabled
};

}  // namespace zd
