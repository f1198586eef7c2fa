/*
 * Bursts into a slowing volume whose damage ends early: a second timer zeroes damageValue while
 * the volume stays on.
 */
#include "game/props/ice_grenade.h"

#include "engine/physics/box_collider.h"
#include "game/props/ice_bomb.h"
#include "game/props/ice_time.h"

namespace zd {

void Prop冰手榴弹::explosion() {
  schedule("timedamageValue", kHarmful);
  detonate<BoxCollider>(Body::First, tselfexplosion, kLinger);
}

void Prop冰手榴弹::timedamageValue() { damageValue = 0.0f; }

void Prop冰手榴弹::onTriggerEnter(Collider& other) {
  // Still true once damageValue is 0, since hurtEnemy() reports whether a monster was touched, not
  // the health lost; the slow depends on that.
  if (!hurtEnemy(other, damageValue)) return;
  IceTime& status = statusOf(other.entity());
  if (status.icetime <= 0.0f) {
    status.icetime = kSlow;
    status.DecelerationAttributes(Ice_Selfexplosion::kFrost, status.agentSpeed() * kSlowdown, true);
  } else {
    status.icetime = kSlow;
  }
}

}  // namespace zd
