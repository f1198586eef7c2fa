/*
 * Hurts and slows on entry. The slow itself lives in the monster's IceTime, which counts it down
 * and restores speed and colour without the prop.
 */
#include "game/props/ice_bomb.h"

#include "engine/physics/sphere_collider.h"
#include "game/props/ice_time.h"

namespace zd {

void Ice_Selfexplosion::fields(FieldVisitor& v) {
  field(v, "tselfexplosion", tselfexplosion, kRequired);
  field(v, "sh", sh);
}

void Ice_Selfexplosion::onFirstFrame() { arm(tselfexplosion, kFuse); }

void Ice_Selfexplosion::explosion() { detonate<SphereCollider>(Body::First, tselfexplosion, kLinger); }

void Ice_Selfexplosion::onTriggerEnter(Collider& other) {
  if (!hurtEnemy(other, sh)) return;
  IceTime& status = statusOf(other.entity());
  // A new or restored status holds -1. Calling DecelerationAttributes() on a slowed monster would
  // save the tint and the halved speed as its originals.
  if (status.icetime < 0.0f) {
    status.icetime = kSlow;
    // An agent at speed 4 drops to 2, and 4 is kept for the restore.
    status.DecelerationAttributes(kFrost, status.agentSpeed() * kSlowdown, true);
  } else if (status.icetime > 0.0f) {
    status.icetime = kSlow;  // lengthened, not deepened
  }
}

}  // namespace zd
