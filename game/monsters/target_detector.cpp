/*
 * Lets one collider report per interval decide where the monster goes. Enemy目标检测 supplies the
 * settings; after that a deciding report takes a target, renews the walk to the lock or releases
 * it, and the timer restarts whichever branch ran.
 */
#include "game/monsters/target_detector.h"

#include "engine/core/entity.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "game/monsters/monster_attack.h"
#include "game/monsters/monster_navigation.h"

namespace zd {

void enemy目的地检测::fields(FieldVisitor& v) {
  field(v, "enemyAI", enemyAI);
  field(v, "tagname", tagname);
  field(v, "timesdetection", timesdetection);
  field(v, "times", times);
  field(v, "track", track);
  field(v, "pos", pos);
}

void enemy目的地检测::Enemy目标检测(EnemyAI* enemyAIa, const std::string& taga, float boxsize, float timesd,
                                   bool istrack) {
  track = istrack;
  timesdetection = timesd;
  enemyAI = enemyAIa;
  tagname = taga;
  if (auto* box = entity().getComponent<BoxCollider>()) box->size = glm::vec3(boxsize);
}

void enemy目的地检测::onTriggerStay(Collider& other) {
  times += Time::delta();
  if (times < timesdetection) return;
  Entity& object = other.entity();
  if (pos) {
    // Only the collider whose report crosses the interval decides: another tag drops the lock.
    if (object.tag == tagname) {
      // The body reported may be a different one with the same tag; the monster is still sent to
      // the lock.
      if (enemyAI) enemyAI->Enemypos(pos.get());
    } else {
      pos.reset();
    }
  } else if (object.tag == tagname) {
    if (enemyAI) enemyAI->Enemypos(&object);
    if (track) {
      // Written directly rather than through engage, so it replaces a lock already held and leaves
      // the weapon's tag and the attack flag as they were.
      if (auto* attack = entity().getComponentInParent<怪物攻击>()) attack->transfor = &object;
      pos = &object;
    }
  }
  times = 0.0f;
}

}  // namespace zd
