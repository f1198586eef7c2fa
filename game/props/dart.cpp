/*
 * Turns the dart in timed steps and deals damage on contact. Touching a "Growthposition" object
 * sets a flag, after which each step also moves the dart outwards and turns its carrier.
 */
#include "game/props/dart.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"

namespace zd {

void Prop飞镖::fields(FieldVisitor& v) {
  field(v, "damageValue", damageValue);
  field(v, "a", a);
  field(v, "isGrowthposition", isGrowthposition);
  field(v, "b", b);
}

void Prop飞镖::onFirstFrame() {
  entity().transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  schedule("explosion", 0.0f);
  keepCarrierUpright();
}

// No effect; the volume goes on and the sound plays.
void Prop飞镖::explosion() { detonate<BoxCollider>(Body::None, {}, kLinger); }

void Prop飞镖::onFrame() {
  a += Time::delta();
  if (a <= kTick) return;
  entity().transform().rotate({0.0f, 0.0f, kSpin});
  // Time beyond kTick is dropped and a frame makes at most one step, so long frames slow the spin.
  a = 0.0f;
  if (!isGrowthposition) return;
  // Below 2.0 a step adds 0.17 in all, so 1.0 becomes 1.17; from there on it adds 0.07, with no
  // upper limit.
  if (b < 2.0f) b += 0.1f;
  b += 0.07f;
  entity().transform().localPosition = {b, 0.0f, 0.0f};
  if (carrier()) carrier()->transform().rotate({0.0f, kOrbitTurn, 0.0f});
}

void Prop飞镖::onTriggerEnter(Collider& other) {
  if (hurtEnemy(other, damageValue)) GoodsDe();
  // Tested for each contact, whether or not it was an enemy.
  if (other.entity().tag == "Growthposition") isGrowthposition = true;
}

}  // namespace zd
