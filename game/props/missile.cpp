/*
 * Poses the missile once, before the base hook lights the fuse; after the explosion it hurts by
 * entry.
 */
#include "game/props/missile.h"

#include "engine/physics/sphere_collider.h"

namespace zd {

void Prop导弹::onFirstFrame() {
  Transform& t = entity().transform();
  t.setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  // Taken off the height, whatever way the nose points: y 12 becomes 7.
  t.setPosition(t.position() - glm::vec3(0.0f, kDrop, 0.0f));
  FusedProp::onFirstFrame();
}

void Prop导弹::explosion() {
  detonate<SphereCollider>(Body::Own, tselfexplosion, kLinger);
  announceBlast(kShake);
}

void Prop导弹::onTriggerEnter(Collider& other) { hurtEnemy(other, damageValue); }

}  // namespace zd
