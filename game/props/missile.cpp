#include "game/props/missile.h"

#include "engine/physics/sphere_collider.h"

namespace zd {

void Prop导弹::fields(FieldVisitor& v) {
  field(v, "tselfexplosion", tselfexplosion);
  field(v, "damageValue", damageValue);
}

void Prop导弹::onFirstFrame() {
  Transform& t = entity().transform();
  t.setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  t.setPosition(t.position() - glm::vec3(0.0f, kDrop, 0.0f));
  arm(tselfexplosion, kFuse);
}

void Prop导弹::explosion() { detonate<SphereCollider>(Body::Own, tselfexplosion, kLinger); }

void Prop导弹::onTriggerEnter(Collider& other) { hurtEnemy(other, damageValue); }

}  // namespace zd
