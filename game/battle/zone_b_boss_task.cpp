/*
 * Checks the kill count on each fixed step and wakes the boss at the threshold.
 */
#include "game/battle/zone_b_boss_task.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/events/battle_events.h"
#include "game/monsters/monster_attack.h"

namespace zd {

void B区tasks::B区复活boosTasks() {
  if (enemyDeatkValue < kKillsToWake) return;
  if (boos) {
    boos->setActive(true);
    if (auto* attack = boos->getComponent<怪物攻击>()) {
      attack->attacktarget.push_back("BuildingPlayer");
      attack->attacktarget.push_back("enemyPlayer");
      attack->attacktarget.push_back("enemy");
    }
    BattleEvents::of(scene()).bossWoke.raise(*boos);
  }
  // Removing the component ends the checks; otherwise each step would add the targets again.
  scene().destroy(*this);  // the object stays; the boss wakes once
}

}  // namespace zd
