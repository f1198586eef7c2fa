#pragma once
// The battle floor's tests: monsters built as the monster tests build them, with the field's and
// the battle's types registered and their static counters at 0.

#include "game/battle/battle_types.h"
#include "game/battle/crystal_spawner.h"
#include "game/battle/zone_b_boss_task.h"
#include "game/field/battle_clock.h"
#include "game/field/field_types.h"
#include "tests/game/monsters/monster_fixture.h"

namespace zd::test {

class BattleTest : public MonsterTest {
 protected:
  BattleTest() {
    registerGameFieldTypes();
    registerGameBattleTypes();
    Random恢复晶石::value晶石 = 0;
    B区tasks::enemyDeatkValue = 0;
    Timebar::Currentduration = 0.0f;
    货币::Currency蓝宝石 = 0;
  }
  void step(int n = 1) { runFrames(n, Time::kFixedStep); }
};

}  // namespace zd::test
