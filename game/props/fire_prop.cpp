/*
 * Clocks its damage by stay reports: explosion() switches the box volume on, then onTriggerStay()
 * feeds one accumulator shared by every monster inside.
 */
#include "game/props/fire_prop.h"

#include "engine/physics/box_collider.h"

namespace zd {

void FireProp::fields(FieldVisitor& v) {
  FusedProp::fields(v);
  field(v, "timeDamageValue", timeDamageValue);
}

void FireProp::explosion() { detonate<BoxCollider>(Body::Own, tselfexplosion, kLinger); }

void FireProp::onTriggerStay(Collider& other) { intervalDamage(timeDamageValue, interval_, other, damageValue); }

}  // namespace zd
