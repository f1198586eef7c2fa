#include "game/props/grenade.h"

#include "engine/physics/sphere_collider.h"

namespace zd {

void Prop手榴弹::fields(FieldVisitor& v) {
  field(v, "tselfexplosion", tselfexplosion);
  field(v, "damageValue", damageValue);
  field(v, "isstart", isstart);
}

void Prop手榴弹::onFirstFrame() { arm(tselfexplosion, kFuse); }

void Prop手榴弹::explosion() {
  // Armed before the volume is on: the monsters it finds at its next step are hit.
  isstart = true;
  detonate<SphereCollider>(Body::Own, tselfexplosion, kLinger);
}

void Prop手榴弹::onTriggerEnter(Collider& other) {
  if (isstart) hurtEnemy(other, damageValue);
}

}  // namespace zd
