// Death, its timing and its pay, the health bar and the low-health rampage.

#include "engine/anim/animator.h"
#include "engine/ui/slider.h"
#include "game/field/dissolve.h"
#include "game/monsters/low_health_rampage.h"
#include "tests/game/monsters/monster_fixture.h"

namespace zd::test {
namespace {

class VitalsTest : public MonsterTest {
 protected:
  VitalsTest() { field(); }
  // Frames of fixed length let the tests count time in steps: 50 steps are one second.
  void steps(int n) { runFrames(n, 0.02f); }
  // isdeath() reads false once the monster has died, so the helper inverts it.
  static bool dead(Entity& m) { return !vitalsOf(m).isdeath(); }
};

TEST_F(VitalsTest, HealthAtZeroOrBelowKillsAndAboveLives) {
  struct Case {
    float hp;
    bool dies;
  } cases[] = {{0.0f, true}, {0.01f, false}, {-5.0f, true}, {50.0f, false}};
  for (const Case& c : cases) {
    Entity& m = monster({2, 0, 2}, 50.0f);
    steps(1);
    // Health is written directly after one living step, so the following step has to notice it by
    // itself. 0.01 must still count as alive: nothing rounds it down to zero.
    vitalsOf(m).hp = c.hp;
    steps(1);
    EXPECT_EQ(dead(m), c.dies) << c.hp;
    EXPECT_EQ(m.getComponent<Animator>()->getBool("死亡"), c.dies) << c.hp;
    EXPECT_EQ(agentOf(m).speed, c.dies ? 0.0f : 1.0f) << c.hp;
    scene().destroy(m);
    // A frame of zero length separates the destroyed monster from the next case's without adding
    // game time.
    runFrames(1, 0.0f);
  }
}

TEST_F(VitalsTest, SeveralHitsInOneStepRunTheDeathOnce) {
  Entity& m = monster();
  Entity& striker = monster({1, 0, 0}, 50.0f, "Striker");
  Enemyisattack& weapon = *striker.find("Weapon")->getComponent<Enemyisattack>();
  weapon.attacktarget = "enemy";
  vitalsOf(m).enemydisappear = 3.0f;
  steps(1);
  vitalsOf(m).hp = 15.0f;
  // No frame runs between the three hits, so together they take the health from 15 to zero or
  // below within one step.
  for (int i = 0; i < 3; ++i) weapon.onTriggerEnter(bodyOf(m));
  steps(1);
  EXPECT_TRUE(dead(m));
  // Undo what the death did: a second run would do it again.
  m.getComponent<Animator>()->setBool("死亡", false);
  agentOf(m).speed = 2.0f;
  // Health stays at or below zero for ten more steps, 0.2 s and well inside the 3 s the body
  // remains. A repeated death would set the flag and zero the speed again.
  vitalsOf(m).hp -= 10.0f;
  steps(10);
  EXPECT_FALSE(m.getComponent<Animator>()->getBool("死亡"));
  EXPECT_EQ(agentOf(m).speed, 2.0f);
}

TEST_F(VitalsTest, TheBodyStaysForEnemydisappearAndTheBarKeepsFollowing) {
  Slider& bar = scene().createEntity("Bar").addComponent<Slider>();
  Entity& source = buildMonster(library, "Walker", {0, 0, 0});
  vitalsOf(source).hpUI = &bar;
  vitalsOf(source).enemydisappear = 3.0f;
  Entity& m = scene().instantiate(source);
  Ref<Entity> alive = &m;
  steps(1);
  vitalsOf(m).hp = 0.0f;
  steps(1);  // the death step
  ASSERT_TRUE(dead(m));
  // Counted from the death step: 2.90 s here, 2.92 s after the healing step and 3.02 s after the
  // last five, just past the delay of 3.
  steps(145);  // 2.9 s
  EXPECT_TRUE(alive);
  vitalsOf(m).hp = 12.0f;  // healing reaches a dead body too, and shows
  steps(1);
  EXPECT_FLOAT_EQ(bar.value(), 12.0f);
  EXPECT_TRUE(dead(m)) << "nothing brings it back";
  steps(5);
  EXPECT_FALSE(alive);
}

TEST_F(VitalsTest, TheBarsMaximumIsTheHealthAtCreation) {
  Slider& bar = scene().createEntity("Bar").addComponent<Slider>();
  Entity& m = buildMonster(library, "Brute", {0, 0, 0}, 90.0f);
  vitalsOf(m).hpUI = &bar;
  Entity& copy = scene().instantiate(m);
  steps(1);
  EXPECT_FLOAT_EQ(bar.maxValue, 90.0f);
  EXPECT_FLOAT_EQ(bar.value(), 90.0f);
  vitalsOf(copy).hp = 40.0f;
  steps(1);
  EXPECT_FLOAT_EQ(bar.value(), 40.0f);
  // Health above the starting 90 must not stretch the bar, so only the maximum is checked here.
  vitalsOf(copy).hp = 120.0f;
  steps(1);
  EXPECT_FLOAT_EQ(bar.maxValue, 90.0f);
}

TEST_F(VitalsTest, APlayerSideMonsterPaysNothingAndAHostileOnePaysAtItsDeath) {
  struct Case {
    const char* tag;
    int paid;
  } cases[] = {{"enemyPlayer", 0}, {"enemy", 10}};
  for (const Case& c : cases) {
    // The wallet is static and would carry the last case's pay into this one.
    货币::Currency = 0;
    Entity& m = monster();
    m.tag = c.tag;
    steps(1);
    vitalsOf(m).hp = 0.0f;
    steps(1);
    EXPECT_EQ(货币::Currency, c.paid) << c.tag;
    steps(60);
    EXPECT_FALSE(scene().find("Monster")) << "the body is gone";
    EXPECT_EQ(货币::Currency, c.paid) << c.tag << ": not paid again at the destruction";
  }
}

TEST_F(VitalsTest, DeathSwitchesTheDissolveOnAndRunsWithoutAgentOrAnimator) {
  Entity& m = monster();
  auto& dissolve = m.addComponent<A区_destroy特效>();
  dissolve.setEnabled(false);
  Entity& box = scene().createEntity("Box");
  // The box has vitals but neither agent nor animator, so its death must cope without both.
  box.addComponent<怪物属性>().hp = 5.0f;
  steps(1);
  vitalsOf(m).hp = 0.0f;
  vitalsOf(box).hp = 0.0f;
  steps(1);
  EXPECT_TRUE(dissolve.enabled());
  EXPECT_TRUE(dead(box));
  Ref<Entity> boxRef = &box;
  steps(60);
  EXPECT_FALSE(boxRef);
}

TEST_F(VitalsTest, TheRampageStartsBelowAThirdOnce) {
  Entity& m = monster({0, 0, 0}, 90.0f);
  auto& rampage = m.addComponent<EnemyLowHealthRampage>();
  // The threshold is ready as soon as the component is added, before any step: 90 / 3 = 30.
  EXPECT_FLOAT_EQ(rampage.hpvalue, 30.0f);
  Ref<EnemyLowHealthRampage> alive = &rampage;
  steps(1);
  agentOf(m).speed = 2.0f;
  vitalsOf(m).hp = 30.0f;
  steps(1);
  EXPECT_FLOAT_EQ(agentOf(m).speed, 2.0f) << "30 is not below a third of 90";
  vitalsOf(m).hp = 29.9f;
  steps(1);
  EXPECT_FLOAT_EQ(agentOf(m).speed, 3.6f);
  vitalsOf(m).hp = 80.0f;
  steps(1);
  // Healing to 80 and falling below 30 again would raise the speed a second time if the component
  // were still listening.
  vitalsOf(m).hp = 10.0f;
  steps(2);
  EXPECT_FLOAT_EQ(agentOf(m).speed, 3.6f) << "once";
  EXPECT_FALSE(alive) << "the component removed itself";
}

}  // namespace
}  // namespace zd::test
