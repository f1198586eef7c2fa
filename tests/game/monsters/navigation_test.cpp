// Wandering, following and the target detector.

#include <cmath>

#include "engine/physics/box_collider.h"
#include "game/monsters/target_detector.h"
#include "tests/game/monsters/monster_fixture.h"

namespace zd::test {
namespace {

// The field is built in the constructor, so each test starts in a running scene with a walkable
// mesh from -100 to 100.
class NavigationTest : public MonsterTest {
 protected:
  NavigationTest() { field(); }
  // Frames of one fixed step each.
  void steps(int n) { runFrames(n, 0.02f); }
};

// Wander points have whole x and z coordinates from -99 to 98. A followed target can stand on such
// a point too, so this alone does not prove wandering.
bool wholeInField(float v) { return v == std::floor(v) && v >= -99.0f && v <= 98.0f; }

TEST_F(NavigationTest, AWandererPicksAPointAtItsFirstStepAndTheNextTenSecondsLater) {
  Entity& m = monster({3, 0, 3});
  NavAgent& agent = agentOf(m);
  steps(1);
  ASSERT_TRUE(agent.hasDestination());
  const glm::vec3 first = agent.destination();
  EXPECT_TRUE(wholeInField(first.x)) << first.x;
  EXPECT_TRUE(wholeInField(first.z)) << first.z;
  EXPECT_NEAR(first.y, EnemyAI::kWanderHeight, 0.25f);

  // 496 steps are 9.92 s, just short of the interval; the ten after them pass 10 s. The two checks
  // together pin the interval from both sides.
  steps(495);  // 9.9 s later: still the same point
  EXPECT_EQ(agent.destination(), first);
  steps(10);
  EXPECT_NE(agent.destination(), first);
  EXPECT_TRUE(wholeInField(agent.destination().x));
  EXPECT_TRUE(wholeInField(agent.destination().z));
}

TEST_F(NavigationTest, OffTheMeshTheWanderTimerFiresAndWaitsAnotherTenSeconds) {
  // The field ends at 100, so this monster starts outside the mesh.
  Entity& m = monster({150, 0, 150});
  steps(1);  // the timer fires off the mesh: no point, timer back to 0
  EXPECT_FALSE(agentOf(m).hasDestination());
  m.transform().setPosition({3, 0, 3});
  // Being back on the mesh does not trigger a new try by itself. Only when the full interval has
  // passed, 510 steps or 10.2 s in all, does a point appear.
  steps(400);  // 8 s on the mesh
  EXPECT_FALSE(agentOf(m).hasDestination());
  steps(110);
  EXPECT_TRUE(agentOf(m).hasDestination());
}

TEST_F(NavigationTest, EnemyposOffTheMeshIsLostAndTheOldTargetStays) {
  Entity& m = monster({3, 0, 3});
  Entity& a = solid("BuildingPlayer", {20, 0, 20});
  Entity& b = solid("BuildingPlayer", {-20, 0, -20});
  aiOf(m).Enemypos(&a);
  EXPECT_EQ(aiOf(m).israndompos.get(), &a);
  // Off the mesh the call changes nothing at all: it neither takes the new target nor clears the
  // old one.
  m.transform().setPosition({150, 0, 150});
  aiOf(m).Enemypos(&b);
  EXPECT_EQ(aiOf(m).israndompos.get(), &a);
}

TEST_F(NavigationTest, AFollowerWalksAfterItsTargetAndWandersAtOnceWhenItIsDestroyed) {
  Entity& m = monster({3, 0, 3});
  Entity& target = solid("BuildingPlayer", {20, 0, 20});
  steps(1);
  aiOf(m).Enemypos(&target);
  steps(50);
  target.transform().setPosition({-30, 0, 10});
  steps(1);
  EXPECT_NEAR(agentOf(m).destination().x, -30.0f, 0.3f) << "refreshed every step";
  // Longer than the 10 s wander interval, so a wander point is due the moment the target is gone.
  steps(550);  // 11 s of following
  scene().destroy(target);
  runFrames(1, 0.0f);  // the destruction phase
  EXPECT_FALSE(aiOf(m).israndompos);
  steps(1);
  // The last target stood at x = -30, which is a whole number as well. The height and the
  // restarted timer are therefore checked too.
  EXPECT_TRUE(wholeInField(agentOf(m).destination().x));
  EXPECT_NEAR(agentOf(m).destination().y, EnemyAI::kWanderHeight, 0.25f);
  EXPECT_FLOAT_EQ(aiOf(m).times, 0.0f);
}

// A turned monster with a detector on a child, looking for the tag "enemy" in a cube of 15 with an
// interval of 1 s and tracking on. The tests play the part of the physics and report colliders by
// hand.
class DetectorTest : public NavigationTest {
 protected:
  DetectorTest() {
    turned = &monster({3, 0, 3});
    turned->tag = "enemyPlayer";
    Entity& child = scene().createEntity("检测", turned);
    child.addComponent<BoxCollider>().isTrigger = true;
    detector = &child.addComponent<enemy目的地检测>();
    detector->Enemy目标检测(&aiOf(*turned), "enemy", 15.0f, 1.0f, true);
    // The reports come from the test alone, one collider at a time.
    child.getComponent<BoxCollider>()->setEnabled(false);
  }
  // `n` reports of one collider, one fixed step each.
  void reports(Collider& c, int n) {
    // Each report adds one step's time to the detector's timer, so a step runs before each: 49
    // reports make 0.98 s, still short of the interval.
    for (int i = 0; i < n; ++i) {
      steps(1);
      detector->onTriggerStay(c);
    }
  }
  Entity* turned = nullptr;
  enemy目的地检测* detector = nullptr;
};

TEST_F(DetectorTest, ConfiguringSetsTheCubeAndTheRules) {
  EXPECT_EQ(detector->entity().getComponent<BoxCollider>()->size, glm::vec3(15.0f));
  EXPECT_EQ(detector->tagname, "enemy");
  EXPECT_TRUE(detector->track);
  EXPECT_EQ(detector->enemyAI.get(), &aiOf(*turned));
}

TEST_F(DetectorTest, ItLocksOnAfterAnIntervalAndSendsTheMonsterAgainEverySecond) {
  Entity& prey = monster({8, 0, 3}, 50.0f, "Prey");
  reports(bodyOf(prey), 49);
  EXPECT_FALSE(detector->pos);
  reports(bodyOf(prey), 2);  // summed steps reach 1 s at the 50th or 51st
  EXPECT_EQ(detector->pos.get(), &prey);
  EXPECT_EQ(aiOf(*turned).israndompos.get(), &prey);
  EXPECT_EQ(attackOf(*turned).transfor.get(), &prey) << "tracking makes it the attack target";

  // Cleared by hand so that the next check can only pass if the detector sends the target again.
  aiOf(*turned).israndompos.reset();
  reports(bodyOf(prey), 51);
  EXPECT_EQ(aiOf(*turned).israndompos.get(), &prey) << "re-sent after the next interval";
}

TEST_F(DetectorTest, AnotherTagCrossingTheIntervalDropsTheLockAndTheNextOneLocksAgain) {
  Entity& prey = monster({8, 0, 3}, 50.0f, "Prey");
  Entity& other = monster({-8, 0, 3}, 50.0f, "Other");
  Entity& house = solid("BuildingPlayer", {3, 0, 8});
  reports(bodyOf(prey), 51);
  ASSERT_EQ(detector->pos.get(), &prey);
  // The house does not have the tag looked for. When the interval ends on its report, the lock on
  // the prey is dropped, which frees the detector to take the other monster.
  reports(bodyOf(house), 51);
  EXPECT_FALSE(detector->pos);
  reports(bodyOf(other), 51);
  EXPECT_EQ(detector->pos.get(), &other);
}

TEST_F(DetectorTest, SeveralCollidersInsideRunTheTimerFaster) {
  Entity& prey = monster({8, 0, 3}, 50.0f, "Prey");
  Entity& second = monster({-8, 0, 3}, 50.0f, "Second");
  // 26 steps last only 0.52 s, but two reports in each add up to 1.04 s on the timer.
  for (int i = 0; i < 26; ++i) {
    steps(1);
    detector->onTriggerStay(bodyOf(prey));
    detector->onTriggerStay(bodyOf(second));
  }
  EXPECT_TRUE(detector->pos) << "two reports a step: locked after half a second";
}

}  // namespace
}  // namespace zd::test
