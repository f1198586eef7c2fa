#include "game/props/grenade.h"

#include "engine/physics/sphere_collider.h"

namespace zd {

void Prop手榴弹::fields(FieldVisitor& v) {
  FusedProp::fields(v);
  field(v, "isstart", isstart);
}

void Prop手榴弹::explosion() {
  // Armed before the volume is on: the monsters it finds at its next step are hit.
  isstart = true;
  detonate<SphereCollider>(Body::Own, tselfexplosion, kLinger);
  announceBlast(kShake);
}

void Prop手榴弹::onTriggerEnter(Collider& other) {
  if (isstart) hurtEnemy(other, damageValue);
}

}  // namespace zd
