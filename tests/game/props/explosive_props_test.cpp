// The explosive props: fuse, explosion, linger and removal, and the contact rule of each row.

#include <gtest/gtest.h>

#include "engine/physics/sphere_collider.h"
#include "game/props/fire_prop.h"
#include "game/props/grenade.h"
#include "game/props/land_mine.h"
#include "game/props/missile.h"
#include "tests/game/props/props_fixture.h"

namespace zd::test {
namespace {

// Drops explosive props into running scenes, steps the physics to just before and just after each
// deadline, and compares the health monsters lost with the damage stored on the prop's own
// component, so the checks follow a changed damage value. Physics notices a moved monster only at
// the next step, so stepping follows each placement. A prop goes with its carrier, so its damage
// has to be read while that carrier still exists.
class ExplosivePropsTest : public PropsTest {};

// The monster's only entry is used up before the fuse ends, so the explosion at 3 s finds nobody
// newly entering. This separates harm on entry from harm by mere presence in the volume.
TEST_F(ExplosivePropsTest, AGrenadeHurtsOnlyAfterItsExplosionAndOncePerEntry) {
  Entity& carrier = dropFloating("手榴弹");
  Entity& grenade = propOf(carrier);
  // Its volume on from the start: the monster inside is touched before the explosion.
  grenade.getComponent<SphereCollider>()->setEnabled(true);
  Entity& m = monster({.hp = 500.0f}, {1.0f, 0.0f, 0.0f});
  stepSeconds(2.9);
  EXPECT_EQ(hpOf(m), 500.0f) << "touching a grenade before its explosion does no harm";
  EXPECT_FALSE(propOf<Prop手榴弹>(carrier).isstart);
  stepSeconds(0.3);
  EXPECT_EQ(hpOf(m), 500.0f) << "it was inside already: no new entry";
  const float damage = propOf<Prop手榴弹>(carrier).damageValue;
  // Harm needs an exit that physics has seen, hence the steps between leaving and returning. Both
  // round trips take 8 steps of 0.02 s, so they end near 3.36 s, before the removal at about 4 s.
  place(m, far());
  step(2);
  place(m, {1.0f, 0.0f, 0.0f});
  step(2);
  EXPECT_EQ(hpOf(m), 500.0f - damage);
  place(m, far());
  step(2);
  place(m, {1.0f, 0.0f, 0.0f});
  step(2);
  EXPECT_EQ(hpOf(m), 500.0f - 2 * damage) << "left and entered again within the linger: hit twice";
}

TEST_F(ExplosivePropsTest, AMonsterInsideWhenTheVolumeSwitchesOnCountsAsEntering) {
  Entity& carrier = dropFloating("手榴弹");
  Entity& near = monster({.hp = 500.0f}, {2.0f, 0.0f, 0.0f}, "near");
  Entity& away = monster({.hp = 500.0f}, {12.0f, 0.0f, 0.0f}, "away");
  // Copied up front because the last health check comes at 4.1 s, when a grenade with a 3 s fuse
  // and 1 s linger is already gone.
  const float damage = propOf<Prop手榴弹>(carrier).damageValue;
  ASSERT_GT(damage, 0.0f);
  stepSeconds(2.9);
  EXPECT_EQ(hpOf(near), 500.0f);
  EXPECT_TRUE(propOf(carrier).getComponent<MeshRenderer>()->enabled());
  stepSeconds(0.2);
  EXPECT_EQ(hpOf(near), 500.0f - damage);
  EXPECT_EQ(hpOf(away), 500.0f) << "outside the blast";
  Entity& grenade = propOf(carrier);
  EXPECT_FALSE(grenade.getComponent<MeshRenderer>()->enabled()) << "the body is hidden";
  EXPECT_TRUE(grenade.find("爆炸")->activeSelf()) << "the effect is shown";
  stepSeconds(1.0);
  EXPECT_EQ(hpOf(near), 500.0f - damage) << "standing inside is one entry";
}

TEST_F(ExplosivePropsTest, AMissileStandsFiveUnitsDownAndExplodesAt1_6Seconds) {
  Entity& carrier = dropFloating("导弹", {0.0f, 12.0f, 0.0f});
  // A Ref tests false once its entity is destroyed, which lets the last check ask about a removed
  // missile. The body pointer has no such protection and must not be used after the removal.
  Ref<Entity> missile = &propOf(carrier);
  step(1);
  EXPECT_NEAR(missile->transform().position().y, carrier.transform().position().y - 5.0f, 1e-4f);
  EXPECT_NEAR(missile->transform().localEulerAngles().x, 90.0f, 1e-3f);
  auto* body = missile->getComponent<MeshRenderer>();
  // With the single step before it this reaches 1.58 s, just short of the explosion. The next 0.06
  // s leads to 1.64 s, and 1.04 s more to 2.68 s, past the removal at 2.6 s.
  stepSeconds(1.56);
  EXPECT_TRUE(body->enabled());
  EXPECT_FALSE(missile->getComponent<SphereCollider>()->enabled());
  stepSeconds(0.06);
  EXPECT_FALSE(body->enabled()) << "exploded at 1.6 s";
  EXPECT_TRUE(missile->getComponent<SphereCollider>()->enabled());
  stepSeconds(1.04);
  EXPECT_FALSE(missile) << "gone with its carrier one second later";
}

TEST_F(ExplosivePropsTest, AMissileDroppedFromHighComesToRestOnTheGroundAndBlastsThere) {
  ground();
  Entity& carrier = drop("导弹", {0.0f, 12.0f, 0.0f});
  Ref<Entity> missile = &propOf(carrier);
  Entity& m = monster({.hp = 1000.0f}, {2.0f, 0.0f, 0.0f});
  const float damage = propOf<Prop导弹>(carrier).damageValue;
  stepSeconds(1.55);
  EXPECT_NEAR(missile->transform().position().y, 0.7f, 0.2f) << "standing on its nose on the ground";
  // The missile hangs 5 units below its carrier, so a nose resting near 0.7 keeps the carrier at
  // about 5.7 instead of letting it fall to the ground.
  EXPECT_GT(carrier.transform().position().y, 5.0f) << "its carrier above it";
  stepSeconds(0.2);
  EXPECT_EQ(hpOf(m), 1000.0f - damage);
}

TEST_F(ExplosivePropsTest, AMonstersSensingTriggerIsNotTheMonster) {
  Entity& carrier = dropFloating("手榴弹");
  // A body 6 units off, with a trigger of radius 4 around it that reaches into the blast.
  Entity& m = monster({.hp = 500.0f}, {6.0f, -0.5f, 0.0f});
  // The body is 1 unit wide, so its nearest face is at x = 5.5, while this trigger reaches in to x
  // = 2. Harm here would mean that a sensing trigger was taken for the monster.
  auto& reach = m.addComponent<SphereCollider>();
  reach.radius = 4.0f;
  reach.isTrigger = true;
  // Body and trigger both overlap the blast here, so counting each collider would take the damage
  // twice.
  Entity& inside = monster({.hp = 500.0f}, {1.5f, -0.5f, 0.0f}, "inside");
  auto& own = inside.addComponent<SphereCollider>();
  own.radius = 2.0f;
  own.isTrigger = true;
  stepSeconds(3.2);
  EXPECT_EQ(hpOf(m), 500.0f) << "only its trigger touched the blast";
  EXPECT_EQ(hpOf(inside), 500.0f - propOf<Prop手榴弹>(carrier).damageValue) << "hit once, through its body";
}

// With the carrier floating and no ground, the only colliders in the fire are the monsters.
TEST_F(ExplosivePropsTest, FireHitsOnTheFirstReportPastItsIntervalAndFasterWithMoreColliders) {
  struct Case {
    const char* item;
    int monsters;
    double reportsPerHit;  // 0.25 s: 13 steps; 0.5 s: 25 or 26, as the float sum of 0.02 s falls
  };
  for (const Case c : {Case{"剧烈燃烧弹", 1, 13}, Case{"剧烈燃烧弹", 3, 13}, Case{"油桶", 1, 25.5}, Case{"油桶", 2, 25.5}}) {
    SCOPED_TRACE(std::string(c.item) + " with " + std::to_string(c.monsters));
    newScene();
    Entity& carrier = dropFloating(c.item);
    auto& fire = propOf<FireProp>(carrier);
    std::vector<Entity*> inside;
    // Beside the carrier, whose body they would push away.
    for (int i = 0; i < c.monsters; ++i) inside.push_back(&monster({.hp = 10000.0f}, {1.5f + 0.4f * i, -0.5f, 0.0f}));
    while (!fire.isScheduled("GoodsDe")) step();
    const int steps = 261;  // the first gives the entries, the rest one stay report per monster
    step(steps);
    float lost = 0.0f;
    for (Entity* m : inside) lost += 10000.0f - hpOf(*m);
    // Total loss over damage gives the number of hits. One monster makes 260 stay reports, so 260
    // / 13 = 20 hits; three make 780 and give 60. For the 0.5 s prop, 260 / 25.5 is about 10.2,
    // and the tolerance of 1 absorbs the unfinished interval.
    EXPECT_NEAR(lost / fire.damageValue, (steps - 1) * c.monsters / c.reportsPerHit, 1.0)
        << "one hit per interval's worth of reports, however many colliders make them";
  }
}

TEST_F(ExplosivePropsTest, ABurningAreaHitsItsOneMonsterOnTheFirstReportPastAQuarterSecond) {
  Entity& carrier = dropFloating("剧烈燃烧弹");
  Entity& m = monster({.hp = 10000.0f}, {1.5f, -0.5f, 0.0f});
  auto& fire = propOf<FireProp>(carrier);
  while (!fire.isScheduled("GoodsDe")) step();
  step(13);  // the entry, then 12 stay reports: 0.24 s
  EXPECT_EQ(hpOf(m), 10000.0f);
  step(1);
  EXPECT_EQ(hpOf(m), 10000.0f - fire.damageValue) << "0.26 s: past the interval";
  // The timer restarts from zero and drops the 0.01 s overshoot, which is why a 0.25 s interval
  // costs 13 whole steps per hit and not 12.5 on average.
  EXPECT_EQ(fire.timeDamageValue, 0.0f);
}

TEST_F(ExplosivePropsTest, AMineHurtsOnlyTheFirstMonsterAndIsGoneTenSecondsLater) {
  ground();
  Ref<Entity> carrier = &drop("地雷");
  stepSeconds(0.5);  // landed
  const float hurt = propOf<地雷>(*carrier).hurt;
  Entity& first = monster({.hp = 500.0f}, far(), "first");
  Entity& second = monster({.hp = 500.0f}, far(), "second");
  place(first, carrier->transform().position() - glm::vec3(0.0f, 0.3f, 0.0f));
  step(2);
  EXPECT_EQ(hpOf(first), 500.0f - hurt);
  place(second, carrier->transform().position() - glm::vec3(0.0f, 0.3f, 0.0f));
  step(2);
  EXPECT_EQ(hpOf(second), 500.0f) << "only the monster that set it off";
  EXPECT_EQ(hpOf(first), 500.0f - hurt) << "standing on it is one blast";
  // The steps since the blast add at most 0.04 s, so this stops at about 9.94 s and the following
  // 0.2 s crosses the 10 s mark.
  stepSeconds(9.9);
  EXPECT_TRUE(carrier);
  stepSeconds(0.2);
  EXPECT_FALSE(carrier) << "removed 10 s after the blast";
}

TEST_F(ExplosivePropsTest, TwoMonstersSteppingOnAMineInOneStepSetItOffOnce) {
  ground();
  Ref<Entity> carrier = &drop("地雷");
  stepSeconds(0.5);
  const glm::vec3 at = carrier->transform().position() - glm::vec3(0.0f, 0.3f, 0.0f);
  Entity& a = monster({.hp = 500.0f}, at, "a");
  Entity& b = monster({.hp = 500.0f}, at, "b");
  step(2);
  // Which of the two is reported first is left open, so only the sum is checked: one blast takes
  // the damage once from the pair, two would take it twice.
  EXPECT_EQ(hpOf(a) + hpOf(b), 1000.0f - propOf<地雷>(*carrier).hurt);
}

}  // namespace
}  // namespace zd::test
