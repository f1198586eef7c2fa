#include "game/props/land_mine.h"

#include "engine/physics/sphere_collider.h"
#include "game/monsters/monster_vitals.h"

namespace zd {

void 地雷::fields(FieldVisitor& v) {
  field(v, "selfexplosion", selfexplosion, kRequired);
  field(v, "hurt", hurt);
}

void 地雷::onTriggerEnter(Collider& other) {
  怪物属性* victim = enemyVitals(other);
  if (!victim) return;
  hide(Body::First);
  victim->hurt(hurt, &entity(), HitKind::Prop);
  show(selfexplosion);
  playSound();
  announceBlast(kShake);
  // Switched off, the volume reports nothing more: only the monster that set it off is hurt.
  switchVolume<SphereCollider>(false);
  schedule("GoodsDe", kLinger);
}

}  // namespace zd
