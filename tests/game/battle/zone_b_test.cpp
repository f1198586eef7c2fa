// Zone B: paid kills wake the boss once; the boss's defeat is recorded once, and only when it died.

#include <gtest/gtest.h>

#include "engine/core/storage.h"
#include "game/battle/zone_b_boss_defeat.h"
#include "game/battle/zone_b_kill.h"
#include "game/persistence/save_file.h"
#include "game/save_store/save_store_types.h"
#include "game/save_store/save_system.h"
#include "tests/game/battle/battle_fixture.h"

namespace zd::test {
namespace {

class ZoneBTest : public BattleTest {
 protected:
  ZoneBTest() { registerGameSaveStoreTypes(); }
  Entity& zoneBMonster(int bounty) {
    Entity& m = monster({0, 0, 0});
    m.getComponent<MoneyEmeny>()->moneyValue = bounty;
    m.addComponent<B区task>();
    return m;
  }
  B区tasks& bossTask(Entity& boss) {
    auto& task = scene().createEntity("boss task").addComponent<B区tasks>();
    task.boos = &boss;
    return task;
  }
};

TEST_F(ZoneBTest, TheTenthPaidKillWakesTheBossOnceAndUnpaidRemovalsDoNotCount) {
  field("B区");
  B区tasks::enemyDeatkValue = 42;  // left from an earlier battle
  Entity& boss = monster({30, 0, 30}, 500.0f, "boss");
  boss.setActive(false);
  Entity& taskObject = bossTask(boss).entity();
  step();
  EXPECT_EQ(B区tasks::enemyDeatkValue, 0) << "reset at the battle's start";
  for (int i = 0; i < 9; ++i) vitalsOf(zoneBMonster(10)).hp = 0.0f;
  scene().destroy(zoneBMonster(10));  // removed without a death (the no-spawn zone)
  vitalsOf(zoneBMonster(10)).hurt(60.0f, nullptr, HitKind::HostileWeapon);  // killed by a hostile monster
  vitalsOf(zoneBMonster(0)).hp = 0.0f;  // worth nothing
  step(2);
  EXPECT_EQ(B区tasks::enemyDeatkValue, 9);
  EXPECT_FALSE(boss.activeSelf());
  vitalsOf(zoneBMonster(10)).hp = 0.0f;  // the tenth paid kill
  step(2);  // it dies, and the task wakes the boss at a fixed step
  EXPECT_TRUE(boss.activeSelf());
  EXPECT_EQ(attackOf(boss).attacktarget, (std::vector<std::string>{"BuildingPlayer", "enemyPlayer", "enemy"}));
  EXPECT_EQ(taskObject.getComponent<B区tasks>(), nullptr) << "the task removed itself; its object stays";
  vitalsOf(zoneBMonster(10)).hp = 0.0f;  // the eleventh changes nothing more
  step(3);
  EXPECT_EQ(attackOf(boss).attacktarget.size(), 3u);
}

TEST_F(ZoneBTest, TheBossDefeatIsWrittenTheFirstTimeAndOnlyWhenItsHealthRanOut) {
  struct Battle {
    const char* what;
    float bossHp;  // when the boss object is destroyed
    bool recorded;
  };
  // Leaving the zone while the boss is awake destroys it alive; then two real defeats.
  const Battle battles[] = {{"left with the boss alive", 120.0f, false},
                            {"boss beaten", -5.0f, true},
                            {"boss beaten again", 0.0f, true}};
  int writes = 0;
  std::string lastFile;
  for (const Battle& b : battles) {
    field("B区");
    Entity& storeObject = scene().createEntity("信息存储");
    auto& store = storeObject.addComponent<SaveSystem>();
    store.LiadAllocation();
    Entity& boss = monster({0, 0, 0}, b.bossHp, "boss");
    boss.getComponent<怪物属性>()->enemydisappear = 100.0f;  // the test destroys it itself
    boss.addComponent<B区taskss>().SaveSystem = &store;
    step();
    const auto before = Storage::readText(SaveFile::path(SaveFile::k配置信息));
    scene().destroy(boss);
    step();
    const auto after = Storage::readText(SaveFile::path(SaveFile::k配置信息));
    if (before != after) ++writes;
    lastFile = after.value_or("");
    const bool flag = lastFile.find("\"isB_boos\":true") != std::string::npos;
    EXPECT_EQ(flag, b.recorded) << b.what << ": " << lastFile;
  }
  EXPECT_EQ(writes, 1) << "only the first defeat writes the settings";
}

}  // namespace
}  // namespace zd::test
