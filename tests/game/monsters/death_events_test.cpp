// A monster's death as an event: raised once for each kill and never for a removal without a
// fight, so only kills pay; listeners go with their owners and with their scene.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/physics/box_collider.h"
#include "game/battle/zone_b_boss_task.h"
#include "game/battle/zone_b_kill.h"
#include "game/events/battle_events.h"
#include "game/field/dissolve.h"
#include "game/game_types.h"
#include "game/monsters/no_spawn_zone.h"
#include "tests/game/monsters/monster_fixture.h"

namespace zd::test {
namespace {

// Counts the deaths of its scene for as long as it exists.
class DeathCounter : public Component {
 public:
  // The callback captures this, so the connection must not outlive the counter. Keeping the
  // returned handle in a member ties the two lifetimes together.
  void onCreate() override {
    deaths_ = BattleEvents::of(scene()).monsterDied.connect([this](const MonsterDeath&) { ++heard; });
  }
  int heard = 0;

 private:
  Subscription deaths_;
};

// The fixture's monsters have 50 hp and a bounty of 10, so a single blow of 80 kills and a paid
// kill shows as exactly 10 coins.
class DeathEventsTest : public MonsterTest {
 protected:
  DeathEventsTest() { TypeRegistry::instance().component<DeathCounter>("DeathCounter"); }
  void steps(int n) { runFrames(n, 0.02f); }
  DeathCounter& counter() { return scene().createEntity("counter").addComponent<DeathCounter>(); }
};

// Each row removes one fresh monster in its own way. The loop then runs for another 3 s, so a
// second death or a late payment would show up in the totals.
TEST_F(DeathEventsTest, EachKillRaisesOneDeathAndNoRemovalWithoutAFightRaisesAny) {
  struct Case {
    const char* how;
    std::function<void(Entity& victim, Scene& s)> remove;
    // Deaths and coins are stated separately because neither follows from the other: a hostile
    // kill is 1 death and 0 coins, while the turned monster's timeout is 0 deaths and 10 coins.
    int deaths;
    int coins;
    bool bodyStruck = false;  // a hostile blow on what is left a step later
  } cases[] = {
      {"health set to 0", [](Entity& m, Scene&) { vitalsOf(m).hp = 0.0f; }, 1, 10},
      {"a prop's blow", [](Entity& m, Scene&) { vitalsOf(m).hurt(80.0f, nullptr, HitKind::Prop); }, 1, 10},
      {"poison", [](Entity& m, Scene&) { vitalsOf(m).hurt(80.0f, nullptr, HitKind::Poison); }, 1, 10},
      {"a player-side monster's weapon",
       [](Entity& m, Scene&) { vitalsOf(m).hurt(80.0f, nullptr, HitKind::PlayerSideWeapon); }, 1, 10},
      {"a hostile monster's weapon",
       [](Entity& m, Scene&) { vitalsOf(m).hurt(80.0f, nullptr, HitKind::HostileWeapon); }, 1, 0},
      {"a prop's blow after a hostile one, in one step",
       [](Entity& m, Scene&) {
         // This blow alone takes 50 hp below zero, but no frame runs before the next one. The
         // prop's 5 is therefore the last blow when the death is handled, and the kill pays.
         vitalsOf(m).hurt(60.0f, nullptr, HitKind::HostileWeapon);
         vitalsOf(m).hurt(5.0f, nullptr, HitKind::Prop);
       },
       1, 10},
      {"a monster of the player's side",
       [](Entity& m, Scene&) {
         // The blow is the same as in the paid prop case, so the missing coins come from the tag
         // alone.
         m.tag = "enemyPlayer";
         vitalsOf(m).hurt(80.0f, nullptr, HitKind::Prop);
       },
       1, 0},
      {"a hostile blow on the body", [](Entity& m, Scene&) { vitalsOf(m).hp = 0.0f; }, 1, 10, true},
      {"the zone A dissolve",
       [](Entity& m, Scene&) {
         m.addComponent<A区_destroy特效>().setEnabled(false);
         vitalsOf(m).hurt(80.0f, nullptr, HitKind::Prop);
       },
       1, 10},
      {"the no-spawn volume",
       [](Entity& m, Scene& s) {
         Entity& zone = s.createEntity("禁止生成区");
         zone.transform().localPosition = m.transform().position();
         auto& volume = zone.addComponent<BoxCollider>();
         volume.isTrigger = true;
         volume.size = {6, 4, 6};
         zone.addComponent<禁止生成区>();
       },
       0, 0},
      {"destroyed by other code", [](Entity& m, Scene& s) { s.destroy(m); }, 0, 0},
      {"a turned monster's time running out", [](Entity& m, Scene&) { vitalsOf(m).leaveAfter(0.5f); }, 0, 10},
  };
  for (const Case& c : cases) {
    field();
    DeathCounter& deaths = counter();
    // The reference turns false once the entity is destroyed, which is how the end of the loop
    // sees that the victim is really gone.
    Ref<Entity> victim = &monster({0, 0, 0});
    steps(2);
    // The coin total is static and survives the change of scene, so each case clears it. The
    // counter needs no reset because each case creates a new one.
    货币::Currency = 0;
    c.remove(*victim, scene());
    steps(2);
    // The death is already handled and paid two steps after the removal, but the body still exists
    // and can be struck. A hostile blow now must neither raise a second death nor take the payment
    // back.
    if (c.bodyStruck) vitalsOf(*victim).hurt(80.0f, nullptr, HitKind::HostileWeapon);
    steps(150);  // 3 s: the body's second, the dissolve, the hits that follow
    EXPECT_FALSE(victim) << c.how;
    EXPECT_EQ(deaths.heard, c.deaths) << c.how;
    EXPECT_EQ(货币::Currency, c.coins) << c.how;
  }
}

TEST_F(DeathEventsTest, AListenerStopsHearingWhenItsOwnerGoesAndACopyHasAHandleOfItsOwn) {
  field();
  Entity& victim = monster();
  DeathCounter& kept = counter();
  Ref<DeathCounter> gone = &counter();
  Scene& s = scene();
  EXPECT_EQ(BattleEvents::of(s).monsterDied.listenerCount(), 3u) << "both counters and the bounty payer";
  // Destruction waits for the end of the frame, so the copy joins while this listener is still
  // connected: 3 + 1 = 4. After the step both are gone and 2 remain, the kept counter and the
  // bounty payer.
  s.destroy(gone->entity());
  Ref<Entity> copy = &s.instantiate(kept.entity());  // subscribes as its original did
  EXPECT_EQ(BattleEvents::of(s).monsterDied.listenerCount(), 4u) << "the destroyed one goes at the frame's end";
  s.destroy(*copy);  // takes its own handle, not the original's
  steps(1);
  EXPECT_FALSE(gone);
  EXPECT_FALSE(copy);
  EXPECT_EQ(BattleEvents::of(s).monsterDied.listenerCount(), 2u);
  // Exactly one report shows that the original's connection survived the destruction of its copy.
  vitalsOf(victim).hp = 0.0f;
  steps(1);
  EXPECT_EQ(kept.heard, 1);
}

// Template copying copies components: a copy of a dead monster must not inherit its death, its
// last blow or its paid bounty.
TEST_F(DeathEventsTest, ACopyOfADeadMonsterStartsAliveUnharmedAndUnpaid) {
  field();
  DeathCounter& deaths = counter();
  Entity& first = monster();
  steps(1);
  vitalsOf(first).hurt(80.0f, nullptr, HitKind::HostileWeapon);  // unpaid
  // The death has to be handled before the copy is made, or there would be no finished death to
  // inherit.
  steps(1);
  Entity& second = scene().instantiate(first);
  // isdeath() is true for a living monster, the reverse of how its name reads.
  EXPECT_TRUE(vitalsOf(second).isdeath()) << "alive";
  vitalsOf(second).hp = 0.0f;  // no hostile last blow of its own
  steps(1);
  // The first kill paid nothing. Had the copy inherited the hostile last blow, the total would
  // still be 0 here.
  EXPECT_EQ(货币::Currency, 10);
  Entity& third = scene().instantiate(second);  // of one that has paid
  vitalsOf(third).hp = 0.0f;
  steps(1);
  EXPECT_EQ(deaths.heard, 3);
  // Had the third inherited the second's paid bounty, the total would have stayed at 10.
  EXPECT_EQ(货币::Currency, 20);
}

// Runs the shipped scenes instead of the built field, so it registers all game types and resets
// the static totals itself.
class LeavingBattleTest : public SceneTest {
 protected:
  LeavingBattleTest() {
    registerGameTypes();
    TypeRegistry::instance().component<DeathCounter>("DeathCounter");
    货币::Currency = 0;
    怪物难度::enemyvalue = 0;
    Random::seed(3);
  }
  // The time scale is global, so it is put back for the tests that follow, whatever the pause left
  // there.
  ~LeavingBattleTest() override { Time::setScale(1.0f); }
};

TEST_F(LeavingBattleTest, LeavingABattleWithAHundredLivingMonstersPaysNothingAndCountsNoZoneBKill) {
  Scene& battle = loadScene("B区");
  runFrames(30);
  const Entity& walker = content->templateRoot("B区迅捷小怪");
  // Ten to a row, 3 units apart: number 37 stands at x = 21, z = 9.
  for (int i = 0; i < 100; ++i)
    battle.instantiate(walker, glm::vec3(float(i % 10) * 3.0f, 0.0f, float(i / 10) * 3.0f), glm::quat(1, 0, 0, 0));
  Ref<DeathCounter> deaths = &battle.createEntity("counter").addComponent<DeathCounter>();
  runFrames(2);
  // Counts only tagged monsters that are alive and carry the zone B kill component. Without that
  // component the unchanged kill count at the end would prove nothing.
  int living = 0;
  for (Entity* e : battle.findWithTag("enemy"))
    if (auto* v = e->getComponent<怪物属性>(); v && v->isdeath() && e->getComponent<B区task>()) ++living;
  ASSERT_GE(living, 100);
  // The totals are compared with these values and not with 0, because the battle has already been
  // running for some frames.
  const int coins = 货币::Currency, sapphires = 货币::Currency蓝宝石;
  const auto kills = B区tasks::enemyDeatkValue;

  click("/Canvas/顶栏/暂停");
  click("/Canvas/暂停面板/面板/返回大厅");
  runFrames(2);
  ASSERT_EQ(scene().name(), "大厅");
  EXPECT_FALSE(deaths) << "the listener went with its scene";
  EXPECT_EQ(货币::Currency, coins);
  EXPECT_EQ(货币::Currency蓝宝石, sapphires);
  EXPECT_EQ(B区tasks::enemyDeatkValue, kills);
}

}  // namespace
}  // namespace zd::test
