/*
 * Runs the steps of detonate() itself, in another order, and hurts on entry only.
 */
#include "game/props/firecrackers.h"

#include "engine/physics/box_collider.h"

namespace zd {

void Prop鞭炮::onFirstFrame() {
  // Off before the fuse is lit, so touching the unexploded prop costs a monster nothing.
  switchVolume<BoxCollider>(false);
  FusedProp::onFirstFrame();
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
