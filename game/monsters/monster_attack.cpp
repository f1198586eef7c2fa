/*
 * Turns trigger reports into a locked target, a tag for the weapon and the animator's attack flag.
 * Enter and the timed retry in stay both end in engage, while exit either steers back to the lock
 * or, with none, may drop the attack. The flag doubles as state: attacking reads it back, and the
 * retry engages only while it is clear.
 */
#include "game/monsters/monster_attack.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/monsters/monster_navigation.h"
#include "game/monsters/weapon_hit.h"

namespace zd {

void 怪物攻击::fields(FieldVisitor& v) {
  field(v, "animatorenemy", animatorenemy);
  field(v, "attacktarget", attacktarget);
  field(v, "enemyisattack", enemyisattack, kRequired);
  field(v, "transfor", transfor);
  field(v, "enemyAI", enemyAI);
  field(v, "timing", timing);
}

void 怪物攻击::onCreate() {
  animatorenemy = entity().getComponent<Animator>();
  enemyAI = entity().getComponent<EnemyAI>();
}

bool 怪物攻击::engageableTag(std::string_view tag) {
  return tag == "enemy" || tag == "BuildingPlayer" || tag == "enemyPlayer";
}

bool 怪物攻击::listed(std::string_view tag) const {
  return std::find(attacktarget.begin(), attacktarget.end(), tag) != attacktarget.end();
}

bool 怪物攻击::attacking() const { return animatorenemy && animatorenemy->getBool(kAttackBool); }

void 怪物攻击::engage(Entity& object, EnemyAI* ai) {
  if (!transfor) {
    transfor = &object;
    if (ai) ai->Enemypos(&object);
  }
  // Runs even when a target is already locked, so the weapon takes the tag of the latest body
  // engaged while the lock stays on the first.
  if (enemyisattack) enemyisattack->attacktarget = object.tag;
  if (animatorenemy) animatorenemy->setBool(kAttackBool, true);
}

void 怪物攻击::sensorEnter(Entity& object, EnemyAI* ai) {
  if (listed(object.tag) && engageableTag(object.tag)) engage(object, ai);
}

void 怪物攻击::sensorExit(Entity& object, EnemyAI* ai) {
  // With a lock, a body leaving under whatever tag renews the walk to the locked target and leaves
  // the attack flag alone.
  if (transfor) {
    if (ai) ai->Enemypos(transfor.get());
  } else if (listed(object.tag)) {
    if (ai) ai->RandomPos();
    if (animatorenemy) animatorenemy->setBool(kAttackBool, false);
  }
}

void 怪物攻击::onTriggerEnter(Collider& other) {
  if (!other.isTrigger) sensorEnter(other.entity(), enemyAI.get());
}

void 怪物攻击::onTriggerStay(Collider& other) {
  if (other.isTrigger) return;
  timing += Time::delta();
  // One timer serves all bodies inside; only the one whose report reaches 2 seconds is tested.
  if (timing < kRetrySeconds) return;
  Entity& object = other.entity();
  if (listed(object.tag) && !attacking() && engageableTag(object.tag)) engage(object, enemyAI.get());
  timing = 0.0f;
}

void 怪物攻击::onTriggerExit(Collider& other) {
  if (!other.isTrigger) sensorExit(other.entity(), enemyAI.get());
}

}  // namespace zd
