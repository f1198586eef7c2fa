/*
 * Records the boss's defeat as it is destroyed, telling it from a mere removal by health at or
 * below zero.
 */
#include "game/battle/zone_b_boss_defeat.h"

#include "engine/core/entity.h"
#include "game/monsters/monster_vitals.h"

namespace zd {

void B区taskss::onDestroy() {
  const 怪物属性* vitals = entity().getComponent<怪物属性>();
  if (!vitals || vitals->hp > 0.0f) return;  // destroyed alive: not beaten
  if (!SaveSystem || SaveSystem->allocation.isB_boos) return;
  SaveSystem->allocation.isB_boos = true;
  SaveSystem->SaveAllocation();
}

}  // namespace zd
