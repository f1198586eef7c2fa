/*
 * Hurts in two ways: monsters inside share one accumulator through onTriggerStay(), while one that
 * leaves is handed to its own IceTime, which goes on hurting it even after the barrel is removed.
 */
#include "game/props/poison_gas_barrel.h"

#include "engine/physics/sphere_collider.h"
#include "game/props/ice_time.h"

namespace zd {

void Prop毒气木桶::fields(FieldVisitor& v) {
  FusedProp::fields(v);
  field(v, "timeDamageValue", timeDamageValue);
}

void Prop毒气木桶::onFirstFrame() {
  entity().transform().setLocalEulerAngles(glm::vec3(0.0f));
  keepCarrierUpright();
  FusedProp::onFirstFrame();
}

void Prop毒气木桶::explosion() { detonate<SphereCollider>(Body::Own, tselfexplosion, kLinger); }

void Prop毒气木桶::onTriggerStay(Collider& other) {
  intervalDamage(timeDamageValue, kInterval, other, damageValue);
}

void Prop毒气木桶::onTriggerExit(Collider& other) {
  if (!hurtEnemy(other, damageValue)) return;
  IceTime& status = statusOf(other.entity());
  // A running poison keeps its damage; the line below only resets its time, so 3 s left become 8
  // and never 11.
  if (status.poisngingtime <= 0.0f) status.damageValue = damageValue;
  status.poisngingtime = kPoison;
}

}  // namespace zd
