/*
 * Adds colliders to the scene's PhysicsWorld on enable, removes them on disable, and answers where
 * they are and which body they belong to.
 */
#include "engine/physics/collider.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace zd {

void Collider::onEnable() { scene().system<PhysicsWorld>().add(*this); }

void Collider::onDisable() {
  if (auto* world = scene().findSystem<PhysicsWorld>()) world->remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  // A disabled body is passed over, so the collider can belong to one further up.
  for (const Entity* e = &entity(); e; e = e->parent())
    for (Rigidbody* rb : e->getComponents<Rigidbody>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

glm::vec3 Collider::worldCenter() const { return entity().transform().transformPoint(center); }

Entity& Contact::otherEntity() const { return other.entity(); }

}  // namespace zd
