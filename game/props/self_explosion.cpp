/*
 * Hands the bomb's fuse, blast and damage to helpers inherited from Prop, supplying just the
 * effect object, the volume type, the timings and the strength.
 */
#include "game/props/self_explosion.h"

#include "engine/physics/sphere_collider.h"

namespace zd {

void Selfexplosion::fields(FieldVisitor& v) {
  field(v, "selfexplosion", selfexplosion, kRequired);
  field(v, "hurt", hurt);
}

void Selfexplosion::onFirstFrame() { arm(selfexplosion, kFuse); }

void Selfexplosion::explosion() {
  detonate<SphereCollider>(Body::First, selfexplosion, kLinger);
  announceBlast(kShake);
}

void Selfexplosion::onTriggerEnter(Collider& other) { hurtEnemy(other, hurt); }

}  // namespace zd
