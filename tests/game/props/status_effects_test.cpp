// The ice bomb, the ice grenade and the poison gas barrel, and the status they lay on a monster.

#include <gtest/gtest.h>

#include "game/props/ice_bomb.h"
#include "game/props/ice_grenade.h"
#include "game/props/poison_gas_barrel.h"
#include "tests/game/props/props_fixture.h"

namespace zd::test {
namespace {

constexpr glm::vec4 kFrost{0.0f, 1.0f, 1.0f, 1.0f};

using StatusEffectsTest = PropsTest;

// Each prop gets its own scene and the same walk: enter the burst, leave, then look just before
// and just after the slow should end. The bomb takes speed 2 to 1 for 8 s, the grenade takes it to
// 0.2 for 4 s.
TEST_F(StatusEffectsTest, IceSlowsAndTintsForItsTimeThenGivesBackColourAndSpeed) {
  struct Case {
    const char* item;
    float slowedSpeed;
    double seconds;
  };
  for (const Case c : {Case{"冰冻弹", 1.0f, 8.0}, Case{"冰手榴弹", 0.2f, 4.0}}) {
    SCOPED_TRACE(c.item);
    newScene();
    Entity& m = monster({.hp = 1000.0f, .speed = 2.0f}, far());
    Entity& carrier = exploded(c.item);
    enter(m, carrier);
    EXPECT_LT(hpOf(m), 1000.0f);
    ASSERT_TRUE(statusOf(m));
    EXPECT_FLOAT_EQ(speedOf(m), c.slowedSpeed);
    EXPECT_EQ(colourOf(m), kFrost);
    // Moving the monster away leaves the status to run down by itself, with no further contact to
    // renew it.
    place(m, far());
    // The two waits straddle the end. For the bomb the first look is at 7.9 s and the second at
    // 8.04 s, which leaves 0.04 s for the steps already spent on the entry and for rounding.
    stepSeconds(c.seconds - 0.1);
    EXPECT_FLOAT_EQ(speedOf(m), c.slowedSpeed) << "still slowed";
    stepSeconds(0.14);
    EXPECT_FLOAT_EQ(speedOf(m), 2.0f);
    EXPECT_EQ(colourOf(m), kMonsterColour);
    // A finished slow rests at -1, not at 0. The exact value 0 is a case of its own, tested
    // further down.
    EXPECT_EQ(statusOf(m)->icetime, -1.0f);
  }
}

TEST_F(StatusEffectsTest, ASecondIceBombLengthensTheSlowWithoutDeepeningIt) {
  Entity& m = monster({.hp = 1000.0f, .speed = 2.0f}, far());
  enter(m, exploded("冰冻弹"));
  place(m, far());
  stepSeconds(5.0);
  enter(m, exploded("冰冻弹", {0.0f, 0.0f, 20.0f}));
  // About 3 s of the first slow are left here. A reading above 7.9 rules out keeping that
  // remainder, and the restore after 7.8 + 0.3 = 8.1 s rules out adding 8 to it, which would last
  // 11 s.
  EXPECT_GT(statusOf(m)->icetime, 7.9f) << "8 s again";
  EXPECT_FLOAT_EQ(speedOf(m), 1.0f) << "not halved again";
  place(m, far());
  stepSeconds(7.8);
  EXPECT_FLOAT_EQ(speedOf(m), 1.0f);
  stepSeconds(0.3);
  EXPECT_FLOAT_EQ(speedOf(m), 2.0f) << "the first slow's saved speed";
}

// An icetime of 0 lies between a running slow (above 0) and a finished one (-1), and the two props
// treat it differently: the bomb leaves time and speed alone, the grenade begins a full 4 s at
// speed 0.2.
TEST_F(StatusEffectsTest, AtExactlyNoSlowLeftTheIceBombChangesNothingAndTheIceGrenadeStartsASlow) {
  struct Case {
    const char* item;
    float icetimeAfter;
    float speedAfter;
  };
  for (const Case c : {Case{"冰冻弹", 0.0f, 2.0f}, Case{"冰手榴弹", 4.0f, 0.2f}}) {
    SCOPED_TRACE(c.item);
    newScene();
    Entity& m = monster({.hp = 1000.0f, .speed = 2.0f}, far());
    IceTime& status = m.addComponent<IceTime>();
    status.icetime = 0.0f;
    status.setEnabled(false);  // held at exactly 0: its countdown does not run
    Entity& carrier = exploded(c.item);
    enter(m, carrier);  // the prop enables the status, whose frame follows
    // The status's own frame may already have taken one fixed step off the time, so the tolerance
    // is one step plus rounding.
    EXPECT_NEAR(status.icetime, c.icetimeAfter, Time::kFixedStep + 1e-4f);
    EXPECT_FLOAT_EQ(speedOf(m), c.speedAfter);
  }
}

TEST_F(StatusEffectsTest, HitByTheOtherIcePropAMonsterKeepsTheFirstSlowsSpeedAndColourForTheNewTime) {
  struct Case {
    const char* first;
    const char* second;
    float slowedSpeed;
    float newTime;
  };
  // The newer time replaces the older one even when it is shorter: bomb then grenade drops from
  // about 8 s to 4 s while the speed stays at the bomb's 1. In the other order the time grows to 8
  // s at the grenade's 0.2.
  for (const Case c : {Case{"冰冻弹", "冰手榴弹", 1.0f, 4.0f}, Case{"冰手榴弹", "冰冻弹", 0.2f, 8.0f}}) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    newScene();
    Entity& m = monster({.hp = 1000.0f, .speed = 2.0f}, far());
    enter(m, exploded(c.first));
    place(m, far());
    enter(m, exploded(c.second, {0.0f, 0.0f, 20.0f}));
    EXPECT_NEAR(statusOf(m)->icetime, c.newTime, 0.05f);
    EXPECT_FLOAT_EQ(speedOf(m), c.slowedSpeed);
    EXPECT_EQ(colourOf(m), kFrost);
    place(m, far());
    stepSeconds(c.newTime + 0.1);
    // Had the second hit saved the speed it found, the monster would come back at 1 or 0.2 instead
    // of 2.
    EXPECT_FLOAT_EQ(speedOf(m), 2.0f) << "the speed before the first slow";
    EXPECT_EQ(colourOf(m), kMonsterColour);
  }
}

TEST_F(StatusEffectsTest, TheIceGrenadeStopsHurtingAfter0_6SecondsButStillSlows) {
  Entity& early = monster({.hp = 1000.0f, .speed = 2.0f}, far(), "early");
  Entity& late = monster({.hp = 1000.0f, .speed = 2.0f}, far(), "late");
  Entity& carrier = exploded("冰手榴弹");
  // The damage is read before any time passes, because the grenade sets this field to 0 later and
  // the expected health needs the early value.
  const float damage = propOf<Prop冰手榴弹>(carrier).damageValue;
  ASSERT_GT(damage, 0.0f);
  enter(early, carrier);
  EXPECT_EQ(hpOf(early), 1000.0f - damage);
  stepSeconds(0.7);
  EXPECT_EQ(propOf<Prop冰手榴弹>(carrier).damageValue, 0.0f);
  enter(late, carrier);
  EXPECT_EQ(hpOf(late), 1000.0f) << "no damage from 0.6 s after the explosion";
  EXPECT_FLOAT_EQ(speedOf(late), 0.2f) << "but slowed";
}

TEST_F(StatusEffectsTest, TheRestoreRunsOnceWhenTheSlowEnds) {
  Entity& m = monster({.hp = 1000.0f, .speed = 2.0f}, far());
  enter(m, exploded("冰手榴弹"));
  place(m, far());
  stepSeconds(4.1);
  ASSERT_FLOAT_EQ(speedOf(m), 2.0f);
  EXPECT_FALSE(statusOf(m)->end) << "the countdown stops with the slow";
  // Another part changes the speed and the colour afterwards (a rampage, the smoke's tint).
  m.getComponent<NavAgent>()->speed = 3.6f;
  m.getComponentInChildren<SkinnedMeshRenderer>()->setColour({0.0f, 0.5f, 0.0f, 1.0f});
  // Speed 3.6 and the green tint differ from what the slow had saved, so a second restore during
  // this second would show in either check.
  stepSeconds(1.0);
  EXPECT_FLOAT_EQ(speedOf(m), 3.6f) << "not restored again";
  EXPECT_EQ(colourOf(m), glm::vec4(0.0f, 0.5f, 0.0f, 1.0f));
}

TEST_F(StatusEffectsTest, AMonsterThatDiesSlowedStaysStoppedAndGetsItsColourBack) {
  Entity& m = monster({.hp = 1000.0f, .speed = 2.0f}, far());
  // 10 outlasts the 8.1 s waited below, after which the monster is still read.
  m.getComponent<怪物属性>()->enemydisappear = 10.0f;
  enter(m, exploded("冰冻弹"));
  place(m, far());
  vitalsOf(m).hp = 0.0f;
  // One step lets the death be handled while the slow is still running, so its end comes to a
  // monster that is already stopped.
  step(1);
  ASSERT_EQ(speedOf(m), 0.0f) << "the death sequence stops it";
  stepSeconds(8.1);
  EXPECT_EQ(speedOf(m), 0.0f) << "the end of the slow does not start a dead monster walking";
  EXPECT_EQ(colourOf(m), kMonsterColour);
}

TEST_F(StatusEffectsTest, LeavingTheGasCloudPoisonsForEightSecondsAndASecondExitRestartsIt) {
  Entity& m = monster({.hp = 10000.0f}, far());
  Entity& carrier = exploded("毒气木桶");
  const float damage = propOf<Prop毒气木桶>(carrier).damageValue;
  ASSERT_GT(damage, 0.0f);
  enter(m, carrier);
  EXPECT_EQ(hpOf(m), 10000.0f) << "the poison starts only on leaving";
  place(m, far());
  step(1);
  EXPECT_EQ(hpOf(m), 10000.0f - damage) << "one hit on leaving";
  EXPECT_NEAR(statusOf(m)->poisngingtime, 8.0f, Time::kFixedStep + 1e-4f);
  stepSeconds(4.0);
  const float afterFour = hpOf(m);
  // The hit on leaving is subtracted first. With steps of 0.02 s, passing 0.5 s takes 26 steps or
  // 0.52 s, so 4 s hold about 7.7 hits, and the tolerance accepts 7 or 8.
  EXPECT_NEAR((10000.0f - damage - afterFour) / damage, 4.0 / 0.52, 1.0) << "a hit per 0.5 s gathered";
  // A second exit, after the barrel's damage changed: the running poison keeps its own damage.
  propOf<Prop毒气木桶>(carrier).damageValue = 0.0f;
  enter(m, carrier);
  place(m, far());
  step(1);
  EXPECT_NEAR(statusOf(m)->poisngingtime, 8.0f, 0.03f) << "restarted";
  EXPECT_EQ(statusOf(m)->damageValue, damage);
  // The barrel's damage is 0 by now, so the health lost over these 8 s can come only from the
  // damage value the status kept. The further second is longer than one 0.52 s interval, so a
  // poison still running would show a hit in it.
  stepSeconds(8.0);
  const float beforeEnd = hpOf(m);
  EXPECT_LT(beforeEnd, afterFour - 7.0f * damage);
  stepSeconds(1.0);
  EXPECT_EQ(hpOf(m), beforeEnd) << "no poison after its 8 s";
}

TEST_F(StatusEffectsTest, InsideTheGasCloudAMonsterTakesTheIntervalDamage) {
  Entity& m = monster({.hp = 10000.0f}, far());
  Entity& carrier = exploded("毒气木桶");
  const float damage = propOf<Prop毒气木桶>(carrier).damageValue;
  enter(m, carrier);
  step(100);  // 2 s of stay reports, the monster the only collider inside
  // One hit takes 25 or 26 reports, so 100 reports give about 3.9 and the tolerance accepts 3 or 4
  // hits.
  EXPECT_NEAR((10000.0f - hpOf(m)) / damage, 100 / 25.5, 1.0);
  EXPECT_FALSE(statusOf(m)) << "not poisoned while inside";
}

}  // namespace
}  // namespace zd::test
