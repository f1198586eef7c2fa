// The hallucination smoke, the blood stone, the spear and the dart.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/box_collider.h"
#include "game/monsters/target_detector.h"
#include "game/props/dart.h"
#include "game/props/hallucination_smoke.h"
#include "game/props/spear.h"
#include "tests/game/props/props_fixture.h"

namespace zd::test {
namespace {

// Checks props whose effect goes beyond a plain blast: smoke that makes a monster change sides, a
// stone that holds it, a spear that flies and a dart that spins or spirals. Monsters for the smoke
// and the stone are created far away and then moved in, so that the contact happens at a known
// step. Props and monsters that should vanish are held by Ref, which turns false on destruction,
// and damage is copied before the hit that removes its carrier.
constexpr glm::vec4 kTurned{0.0f, 0.5f, 0.0f, 1.0f};

class SpecialPropsTest : public PropsTest {
 protected:
  // Returns with the explosion just done and the removal pending, so a monster must enter within
  // the linger of about 1 s.
  Entity& smoke() { return exploded("致幻烟雾弹"); }
};

TEST_F(SpecialPropsTest, TheSmokeTurnsOnlyAWeakenedMonsterWithAnAttack) {
  struct Case {
    float hp;
    bool attack;
    bool turned;
  };
  // The health limit is inclusive: 300 turns and 300.5 does not. The last case is weak enough at
  // 10 but has no attack component, so it keeps its tag.
  for (const Case c : {Case{300.0f, true, true}, Case{300.5f, true, false}, Case{10.0f, false, false}}) {
    SCOPED_TRACE(std::to_string(c.hp) + (c.attack ? " with an attack" : " without an attack"));
    newScene();
    Entity& m = monster({.hp = c.hp, .attack = c.attack, .targets = {"BuildingPlayer", "enemy"}}, far());
    enter(m, smoke());
    EXPECT_EQ(m.tag, c.turned ? "enemyPlayer" : "enemy");
  }
}

TEST_F(SpecialPropsTest, ATurnedMonsterFightsForThePlayerForThirtySecondsAndPaysWhenRemoved) {
  Ref<Entity> m = &monster({.hp = 200.0f, .attack = true, .targets = {"BuildingPlayer", "enemyPlayer"}, .bounty = 25}, far());
  Entity& carrier = smoke();
  Ref<Entity> cloud = propOf(carrier).find("烟雾");
  enter(*m, carrier);
  EXPECT_EQ(m->tag, "enemyPlayer");
  // The whole target list is replaced, not extended: neither of the two earlier entries survives.
  EXPECT_EQ(m->getComponent<怪物攻击>()->attacktarget, std::vector<std::string>{"enemy"});
  EXPECT_EQ(colourOf(*m), kTurned);
  auto* detector = m->getComponentInChildren<enemy目的地检测>();
  ASSERT_TRUE(detector) << "a target detector under the monster";
  EXPECT_EQ(detector->entity().transform().localPosition, glm::vec3(0.0f));
  EXPECT_EQ(detector->entity().getComponent<BoxCollider>()->size, glm::vec3(15.0f));
  ASSERT_TRUE(cloud);
  EXPECT_EQ(cloud->parent(), m.get()) << "the smoke travels with the monster";
  EXPECT_EQ(cloud->transform().localPosition, glm::vec3(0.0f));
  place(*m, {10.0f, 0.0f, 10.0f});
  step(1);
  EXPECT_EQ(cloud->transform().position(), glm::vec3(10.0f, 0.0f, 10.0f));
  // Together with the step before it this stands 29.82 s after the turning, and the later 0.3 s
  // brings it to 30.12 s, past the limit. The coins are read in between, so only the payment at
  // removal is counted.
  stepSeconds(29.8);
  EXPECT_TRUE(m);
  EXPECT_TRUE(cloud) << "the smoke outlives its carrier on the monster";
  const int coins = 货币::Currency;
  stepSeconds(0.3);
  EXPECT_FALSE(m) << "removed 30 s after turning";
  EXPECT_FALSE(cloud);
  EXPECT_EQ(货币::Currency, coins + 25) << "it lived out its time: its bounty is paid";
}

TEST_F(SpecialPropsTest, OneSmokeTurnsOneMonsterAndStillTakesItsCarrier) {
  Entity& a = monster({.hp = 100.0f, .attack = true}, far(), "a");
  Entity& b = monster({.hp = 100.0f, .attack = true}, far(), "b");
  Ref<Entity> carrier = &smoke();
  // Both monsters are weak enough and can attack, so either would turn alone. The order of entry
  // decides, and b stays an enemy only because a has already switched the smoke off.
  enter(a, *carrier);
  enter(b, *carrier);
  EXPECT_EQ(a.tag, "enemyPlayer");
  EXPECT_EQ(b.tag, "enemy") << "the switched-off smoke hears no further entries";
  EXPECT_EQ(colourOf(b), kMonsterColour);
  stepSeconds(1.0);
  EXPECT_FALSE(carrier) << "GoodsDe runs on the switched-off smoke";
}

TEST_F(SpecialPropsTest, TheBloodStoneHoldsAMonsterAndTakesOneEnemyEntryPerContact) {
  ground();
  Entity& carrier = drop("血石");
  stepSeconds(0.5);
  const glm::vec3 stone = propOf(carrier).transform().position();
  Entity& m = monster({.attack = true, .targets = {"enemy", "BuildingPlayer", "enemy"}}, far());
  place(m, stone + glm::vec3(0.5f, -0.3f, 0.0f));
  step(2);
  // Exact equality holds because the monster is given the stone's position outright; a gradual
  // pull would leave a remainder.
  EXPECT_EQ(m.transform().position(), stone) << "put on the stone";
  // Two steps in contact remove only the first of the two "enemy" entries and leave the order of
  // the others. The second goes when the monster is moved off and put back.
  EXPECT_EQ(m.getComponent<怪物攻击>()->attacktarget, (std::vector<std::string>{"BuildingPlayer", "enemy"}));
  place(m, stone + glm::vec3(6.0f, 0.0f, 0.0f));  // it walks off
  step(1);
  EXPECT_EQ(m.transform().position(), stone) << "put back at the stone";
  EXPECT_EQ(m.getComponent<怪物攻击>()->attacktarget, std::vector<std::string>{"BuildingPlayer"});
}

TEST_F(SpecialPropsTest, TheSpearHitsOneMonsterOnceAndVanishesOrGoesAfterTenSeconds) {
  // The slab reaches 200 units towards -z instead of the default 30. A spear that covers about 20
  // units within 2.5 s would pass the default edge long before its 10 s are over.
  ground(400.0f);
  Ref<Entity> missing = &drop("长枪", {0.0f, 0.3f, 0.0f});
  // Both monsters stand in the lane x = 20, so the spear dropped at x = 0 meets nobody and shows
  // the removal by time alone.
  Entity& m = monster({.hp = 1000.0f}, {20.0f, 0.0f, -20.0f});
  Entity& behind = monster({.hp = 1000.0f}, {20.0f, 0.0f, -30.0f}, "behind");
  Ref<Entity> hitting = &drop("长枪", {20.0f, 0.3f, 0.0f});
  const float damage = propOf<Prop长枪>(*hitting).damageValue;
  stepSeconds(0.5);
  ASSERT_TRUE(missing);
  EXPECT_LT(propOf(*missing).transform().position().z, -3.0f) << "it flies along -z";
  stepSeconds(2.0);
  EXPECT_EQ(hpOf(m), 1000.0f - damage);
  EXPECT_EQ(hpOf(behind), 1000.0f) << "gone at its first hit";
  EXPECT_FALSE(hitting);
  stepSeconds(7.4);
  EXPECT_TRUE(missing);
  stepSeconds(0.2);
  EXPECT_FALSE(missing) << "removed 10 s after the drop";
}

TEST_F(SpecialPropsTest, TheDartOnlySpinsUntilItTouchesGrowthpositionThenSpirals) {
  ground();
  Entity& still = drop("飞镖", {-10.0f, 0.3f, 0.0f});
  Entity& mark = scene().createEntity("标记");
  mark.tag = "Growthposition";
  mark.transform().setPosition({10.0f, 0.3f, 0.0f});
  mark.addComponent<BoxCollider>().size = glm::vec3(2.0f);
  Entity& spiral = drop("飞镖", {10.0f, 0.3f, 0.0f});
  stepSeconds(0.5);
  const glm::vec3 stillAt = propOf(still).transform().position();
  const glm::quat before = propOf(still).transform().rotation();
  stepSeconds(2.0);
  EXPECT_LT(glm::distance(propOf(still).transform().position(), stillAt), 1e-3f) << "it stays where it lies";
  // The absolute value is needed because a quaternion and its negative are the same rotation. A
  // result below 0.9999 means a turn of more than about 1.6 degrees between the two samples.
  EXPECT_LT(std::abs(glm::dot(propOf(still).transform().rotation(), before)), 0.9999f) << "spinning";
  EXPECT_FALSE(propOf<Prop飞镖>(still).isGrowthposition);
  auto& dart = propOf<Prop飞镖>(spiral);
  EXPECT_TRUE(dart.isGrowthposition);
  EXPECT_GT(dart.b, 2.0f);
  const float radius = glm::distance(propOf(spiral).transform().position(), spiral.transform().position());
  EXPECT_NEAR(radius, dart.b, 1e-3f) << "it runs round its carrier";
  stepSeconds(1.0);
  // A plain circle would keep the earlier radius; growth of over 0.5 in one second shows the path
  // widening.
  EXPECT_GT(glm::distance(propOf(spiral).transform().position(), spiral.transform().position()), radius + 0.5f)
      << "on a widening spiral";
}

TEST_F(SpecialPropsTest, TheDartStrikesItsFirstMonsterAndTakesItsCarrier) {
  ground();
  Entity& m = monster({.hp = 1000.0f}, {0.0f, 0.0f, 0.0f});
  Ref<Entity> carrier = &drop("飞镖", {0.0f, 0.3f, 0.0f});
  const float damage = propOf<Prop飞镖>(*carrier).damageValue;
  // The dart starts inside the monster's body, so contact comes at once. Five steps are 0.1 s, far
  // below its 10 s linger, so the removal can only come from the strike.
  step(5);
  EXPECT_EQ(hpOf(m), 1000.0f - damage);
  EXPECT_FALSE(carrier);
}

}  // namespace
}  // namespace zd::test
