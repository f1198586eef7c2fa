/*
 * Joins and leaves the scene's PhysicsWorld with the component, and keeps velocity and force in
 * pending fields when they cannot go to a Bullet body directly.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/scene.h"
#include "engine/physics/bullet_scene.h"
#include "engine/physics/physics_world.h"

namespace zd {

void Rigidbody::onEnable() { scene().system<PhysicsWorld>().add(*this); }

void Rigidbody::onDisable() {
  if (auto* world = scene().findSystem<PhysicsWorld>()) world->remove(*this);
}

glm::vec3 Rigidbody::velocity() const {
  const BodyState* s = state_.get();
  if (s && s->body) return toGlm(s->body->getLinearVelocity());
  if (hasPendingVelocity_ && !isKinematic) return pendingVelocity_;
  return glm::vec3(0.0f);
}

void Rigidbody::setVelocity(const glm::vec3& v) {
  pendingVelocity_ = v;
  hasPendingVelocity_ = true;
  if (BodyState* s = state_.get(); s && s->body) {
    s->body->setLinearVelocity(toBt(v));
    // Bullet does not wake a sleeping body when its velocity is set; without this call it would
    // stay put.
    s->body->activate(true);
    hasPendingVelocity_ = false;
  }
}

void Rigidbody::addForce(const glm::vec3& force) {
  if (!isKinematic) pendingForce_ += force;
}

}  // namespace zd
