#pragma once
// Rigidbody: makes its entity and the colliders below it (up to the next Rigidbody) one body.
// A dynamic body (isKinematic false) is moved by the physics step: gravity, forces, contacts; its
// entity's world pose is written after every step, and a pose set by code between steps
// teleports it. A kinematic body follows its entity's transform (navigation, scripted moves)
// and pushes dynamic bodies without being pushed. The body's origin is its entity's origin and
// its centre of mass. Colliders without a body never report against each other, so anything
// moved by navigation or code that must meet static volumes carries a kinematic Rigidbody.
//
// Fields may change at run time; the change applies at the next physics step.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/physics/world_link.h"

namespace zd {

struct BodyState;

class Rigidbody : public Component {
 public:
  float mass = 1.0f;  // kg; a dynamic body needs more than 0
  bool useGravity = true;
  bool isKinematic = false;
  bool freezeRotationX = false;  // no rotation about the world x axis
  bool freezeRotationY = false;
  bool freezeRotationZ = false;

  void fields(FieldVisitor& v) override {
    field(v, "mass", mass);
    field(v, "useGravity", useGravity);
    field(v, "isKinematic", isKinematic);
    field(v, "freezeRotationX", freezeRotationX);
    field(v, "freezeRotationY", freezeRotationY);
    field(v, "freezeRotationZ", freezeRotationZ);
  }
  void onEnable() override;
  void onDisable() override;

  // Linear velocity in m/s; zero for a kinematic body. A velocity set before the body's first
  // step applies at that step.
  glm::vec3 velocity() const;
  void setVelocity(const glm::vec3& v);
  // A force in newtons acting through the body's origin during the next physics step only, as
  // a continuous force would (velocity changes by force / mass * step). Calls add up; ignored
  // by kinematic bodies.
  void addForce(const glm::vec3& force);

 private:
  friend class BulletScene;
  WorldLink<BodyState> state_;  // owned by the scene's PhysicsWorld while enabled
  glm::vec3 pendingVelocity_{0.0f};
  bool hasPendingVelocity_ = false;
  glm::vec3 pendingForce_{0.0f};
};

}  // namespace zd
