/*
 * Fixes the threshold at creation, then compares health with it each frame until the single
 * speed-up.
 */
#include "game/monsters/low_health_rampage.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_agent.h"
#include "game/monsters/monster_vitals.h"

namespace zd {

void EnemyLowHealthRampage::onCreate() {
  getenemy = entity().getComponent<怪物属性>();
  // Creation health 50 gives about 16.67, so 17 does not trigger and 16 does.
  if (getenemy) hpvalue = getenemy->hp / 3.0f;
}

void EnemyLowHealthRampage::onFrame() {
  if (!getenemy || !(getenemy->hp < hpvalue)) return;
  if (auto* agent = entity().getComponent<NavAgent>()) agent->speed *= kSpeedFactor;
  scene().destroy(*this);
}

}  // namespace zd
