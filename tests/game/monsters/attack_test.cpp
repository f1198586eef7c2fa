// Engaging by tag, the sensor's retry and exit, weapon hits and the flying monster.

#include <cmath>
#include <set>

#include "engine/anim/animator.h"
#include "game/field/obstacle.h"
#include "game/monsters/dragon_flight.h"
#include "game/monsters/dragon_sensor.h"
#include "tests/game/monsters/monster_fixture.h"

namespace zd::test {
namespace {

// Calls the trigger handlers of a monster's sensor and weapon by hand and checks whom it locks,
// walks to and strikes. An entry sets the lock, the navigation target, the weapon's tag and the
// attack flag; stay reports retry that on a timer, and an exit either returns to the lock or ends
// the attack. A weapon hit lowers health at once, while the death and its payment follow in the
// next frame. The last two tests cover a flying monster's take-off time and its separate sensor.
class AttackTest : public MonsterTest {
 protected:
  AttackTest() {
    field();
    attacker = &monster({0, 0, 0}, 50.0f, "Attacker");
    attackOf(*attacker).attacktarget = {"BuildingPlayer", "enemy", "enemyPlayer", "Player"};
    // The sensor's reports come from the test alone.
    attacker->getComponent<SphereCollider>()->setEnabled(false);
    runFrames(1, 0.02f);
  }
  怪物攻击& attack() { return attackOf(*attacker); }
  Enemyisattack& weapon() { return *attacker->find("Weapon")->getComponent<Enemyisattack>(); }
  Entity* attacker = nullptr;
};

// A second entrant changes one thing only: the weapon's tag becomes "enemy". The lock and the
// walking target both remain on the house.
TEST_F(AttackTest, TheFirstEntrantIsLockedAndTheWeaponFollowsTheNewestTag) {
  Entity& house = solid("BuildingPlayer", {2, 0, 0});
  Entity& rival = monster({-2, 0, 0}, 50.0f, "Rival");
  attack().onTriggerEnter(bodyOf(house));
  EXPECT_EQ(attack().transfor.get(), &house);
  EXPECT_EQ(aiOf(*attacker).israndompos.get(), &house);
  EXPECT_EQ(weapon().attacktarget, "BuildingPlayer");
  EXPECT_TRUE(attacking(*attacker));

  attack().onTriggerEnter(bodyOf(rival));
  EXPECT_EQ(attack().transfor.get(), &house) << "the lock stays";
  EXPECT_EQ(aiOf(*attacker).israndompos.get(), &house) << "still walking to the building";
  EXPECT_EQ(weapon().attacktarget, "enemy");
}

// Engaging needs both an engageable tag and a place in the monster's list. "Player" is in the
// fixture's list and is still ignored, while "enemy" is engaged in the first row and ignored once
// the list no longer names it. A trigger collider does not count as a body, whatever its tag.
TEST_F(AttackTest, OnlyListedEngageableTagsOfBodiesAreEngaged) {
  struct Case {
    const char* tag;
    bool trigger;
    bool engaged;
  } cases[] = {{"enemy", false, true},   {"BuildingPlayer", false, true}, {"enemyPlayer", false, true},
               {"Player", false, false}, {"Untagged", false, false},      {"enemy", true, false}};
  for (const Case& c : cases) {
    Entity& other = solid(c.tag, {2, 0, 0});
    bodyOf(other).isTrigger = c.trigger;
    attack().onTriggerEnter(bodyOf(other));
    EXPECT_EQ(bool(attack().transfor), c.engaged) << c.tag << (c.trigger ? " (a trigger)" : "");
    // A lock outlasts the call that set it, so without this a later row would read the lock of an
    // earlier one.
    attack().transfor.reset();
  }
  attack().attacktarget = {"BuildingPlayer"};
  attack().onTriggerEnter(bodyOf(monster({2, 0, 2}, 50.0f, "Unlisted")));
  EXPECT_FALSE(attack().transfor) << "a tag not in the list";
}

// Each report adds one step of 0.02 s, so 99 of them make 1.98 s and engage nothing. Two more
// carry the sum past 2 s, which locks the rival and sets the timer back to 0. The lambda runs no
// frames, so reports alone move the timer.
TEST_F(AttackTest, TheStayRetryComesEveryTwoSecondsOfReportsWhileTheBoolIsOff) {
  Entity& rival = monster({2, 0, 0}, 50.0f, "Rival");
  auto stay = [&](int reports) {
    for (int i = 0; i < reports; ++i) attack().onTriggerStay(bodyOf(rival));
  };
  runFrames(1, 0.02f);  // stay handlers read the step time of 0.02 s
  stay(99);
  EXPECT_FALSE(attacking(*attacker));
  stay(2);
  EXPECT_TRUE(attacking(*attacker));
  EXPECT_EQ(attack().transfor.get(), &rival);
  EXPECT_FLOAT_EQ(attack().timing, 0.0f);

  // While the bool is on, a retry engages nothing but still resets the timer.
  attack().transfor.reset();
  stay(101);
  EXPECT_FALSE(attack().transfor);
  EXPECT_LT(attack().timing, 0.05f);
}

TEST_F(AttackTest, LeavingWithALockGoesOnToTheLockAndWithoutOneStopsAttacking) {
  Entity& house = solid("BuildingPlayer", {20, 0, 20});
  Entity& rival = monster({2, 0, 0}, 50.0f, "Rival");
  attack().onTriggerEnter(bodyOf(house));
  // The target is cleared first, so finding the house there afterwards proves that the exit
  // handler set it again.
  aiOf(*attacker).israndompos.reset();
  attack().onTriggerExit(bodyOf(rival));
  EXPECT_EQ(aiOf(*attacker).israndompos.get(), &house);
  EXPECT_TRUE(attacking(*attacker));

  scene().destroy(house);
  runFrames(1, 0.02f);
  EXPECT_FALSE(attack().transfor) << "a destroyed lock counts as unset";
  // Ten seconds on the navigation timer make a new point due, so the single step taken by the exit
  // handler is enough to pick one and return the timer to 0.
  aiOf(*attacker).times = 10.0f;
  attack().onTriggerExit(bodyOf(rival));
  EXPECT_FALSE(attacking(*attacker));
  EXPECT_FLOAT_EQ(aiOf(*attacker).times, 0.0f) << "one navigation step picked a new point";
}

// A hit here takes 10 and health is not held at zero: 25 becomes 15 and 4 becomes -6. Coins are
// paid in one row only, where an "enemyPlayer" brings down an "enemy". The same death at the hands
// of another "enemy" pays nothing, and neither does the death of an "enemyPlayer".
TEST_F(AttackTest, WeaponHitsFollowTheTagAndTheBountyRules) {
  struct Case {
    const char* victimTag;
    const char* strikerTag;
    float hp;
    float hpAfter;
    int paid;  // coins once the death has run
  } cases[] = {
      {"enemy", "enemy", 25, 15, 0},         {"enemy", "enemy", 10, 0, 0},
      {"enemy", "enemyPlayer", 10, 0, 10},   {"enemy", "enemy", 4, -6, 0},
      {"enemyPlayer", "enemy", 25, 15, 0},   {"enemyPlayer", "enemy", 10, 0, 0},
      {"enemyPlayer", "enemyPlayer", 8, -2, 0},
  };
  for (const Case& c : cases) {
    // The wallet is a static count, so coins from one row would otherwise carry over into the
    // next.
    货币::Currency = 0;
    Entity& victim = monster({2, 0, 0}, c.hp, "Victim");
    victim.tag = c.victimTag;
    attacker->tag = c.strikerTag;
    weapon().attacktarget = c.victimTag;
    weapon().onTriggerEnter(bodyOf(victim));
    EXPECT_FLOAT_EQ(vitalsOf(victim).hp, c.hpAfter) << c.victimTag << " struck by " << c.strikerTag << " at " << c.hp;
    runFrames(1, 0.02f);
    EXPECT_EQ(货币::Currency, c.paid) << c.victimTag << " struck by " << c.strikerTag << " at " << c.hp;
    scene().destroy(victim);
    // A frame of zero length lets the destroyed victim go without moving any timer on.
    runFrames(1, 0.0f);
  }
}

// The sphere collider is the victim's sensor, so a weapon passing through it does no harm even
// when the tag matches. The building shows that damage keeps its fraction: 3 - 7.5 leaves -4.5.
TEST_F(AttackTest, AWeaponHitsOnlyItsTagAndOnlyBodies) {
  Entity& victim = monster({2, 0, 0}, 30.0f, "Victim");
  weapon().attacktarget = "BuildingPlayer";
  weapon().onTriggerEnter(bodyOf(victim));
  EXPECT_FLOAT_EQ(vitalsOf(victim).hp, 30.0f);
  weapon().attacktarget = "enemy";
  weapon().onTriggerEnter(*victim.getComponent<SphereCollider>());
  EXPECT_FLOAT_EQ(vitalsOf(victim).hp, 30.0f) << "its sensor is no body";

  Entity& house = solid("BuildingPlayer");
  house.addComponent<Obstacle>().obstacleHp = 3.0f;
  weapon().attack = 7.5f;
  weapon().attacktarget = "BuildingPlayer";
  weapon().onTriggerEnter(bodyOf(house));
  EXPECT_FLOAT_EQ(house.getComponent<Obstacle>()->obstacleHp, -4.5f);
}

// The delay is drawn at random, so the test collects whole seconds from 60 monsters and expects
// all five values. If the draw is even, the chance of missing a given one is 0.8 to the power 60,
// under two in a million.
TEST_F(AttackTest, AFlyingMonsterTakesOffFiveToNineSecondsAfterItsCreation) {
  std::set<int> seconds;
  for (int i = 0; i < 60; ++i) {
    Entity& dragon = monster({0, 0, 0}, 50.0f, "Dragon");
    dragon.addComponent<Feature飞龙>();
    Animator& animator = *dragon.getComponent<Animator>();
    int frames = 0;
    // The limit of 600 frames is 12 s, well past the longest delay, so a monster that never takes
    // off adds a wrong value and does not hang the test.
    while (animator.getFloat("飞行") != Feature飞龙::kFlying && frames < 600) {
      runFrames(1, 0.02f);
      ++frames;
    }
    // Five seconds are 250 frames of 0.02 s; rounding absorbs a frame more or less at either end.
    seconds.insert(static_cast<int>(std::lround(frames * 0.02)));
    scene().destroy(dragon);
    runFrames(1, 0.0f);
  }
  EXPECT_EQ(seconds, (std::set<int>{5, 6, 7, 8, 9}));
}

TEST_F(AttackTest, TheFlyingSensorActsForTheMonstersAttackWithoutARetry) {
  Entity& sensorChild = scene().createEntity("FlySensor", attacker);
  auto& sensor = sensorChild.addComponent<Feature飞龙检测>();
  sensor.Get怪物攻击 = &attack();
  // No frame has run since the sensor was added, so the monster's navigation must already be known
  // at this point.
  EXPECT_EQ(sensor.enemyAI.get(), &aiOf(*attacker));
  Entity& house = solid("BuildingPlayer", {2, 0, 0});
  sensor.onTriggerEnter(bodyOf(house));
  EXPECT_EQ(attack().transfor.get(), &house);
  EXPECT_TRUE(attacking(*attacker));
  // Clearing the lock by hand sends the exit down the branch without a lock, which ends the
  // attack.
  attack().transfor.reset();
  sensor.onTriggerExit(bodyOf(house));
  EXPECT_FALSE(attacking(*attacker));
}

}  // namespace
}  // namespace zd::test
