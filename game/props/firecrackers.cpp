#include "game/props/firecrackers.h"

#include "engine/physics/box_collider.h"

namespace zd {

void Prop鞭炮::fields(FieldVisitor& v) {
  field(v, "tselfexplosion", tselfexplosion);
  field(v, "damageValue", damageValue);
}

void Prop鞭炮::onFirstFrame() {
  switchVolume<BoxCollider>(false);
  arm(tselfexplosion, kFuse);
}

void Prop鞭炮::explosion() {
  show(tselfexplosion);
  hide(Body::Own);
  switchVolume<BoxCollider>(true);
  playSound();
  schedule("GoodsDe", kLinger);
}

void Prop鞭炮::onTriggerEnter(Collider& other) { hurtEnemy(other, damageValue); }

}  // namespace zd
