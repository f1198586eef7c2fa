// Healing crystals and their spawner, reward boxes and their spawner.

#include <gtest/gtest.h>

#include "engine/physics/contact.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/slider.h"
#include "game/battle/box_spawner.h"
#include "game/battle/healing_crystal.h"
#include "game/battle/reward_box.h"
#include "tests/game/battle/battle_fixture.h"

namespace zd::test {
namespace {

// Drives healing crystals and reward boxes in a small built scene and checks what they do to
// monsters, counters and money. The crystal tests mostly advance fixed steps, because healing
// depends on physics contact, while the box spawner tests set the battle clock by hand and run
// frames. Templates live in the library and are instantiated into the scene, so counting scene
// roots finds the live copies. The crystal count and the currency are static and outlive a scene,
// so several tests set them before measuring.
class CrystalTest : public BattleTest {
 protected:
  CrystalTest() { field("A区"); }
  // A wounded monster with a health bar whose maximum is its starting health.
  Entity& woundedMonster(const glm::vec3& at, float hp, float startHp = 100.0f) {
    // The monster is created at full health and wounded afterwards, so the bar's maximum stays the
    // yardstick for "half": 49 of 100 is below it, 50 is not.
    Entity& m = monster(at, startHp);
    auto& bar = scene().createEntity("hpUI", &m).addComponent<Slider>();
    vitalsOf(m).hpUI = &bar;
    bar.maxValue = startHp;
    vitalsOf(m).hp = hp;
    return m;
  }
  Entity& crystalTemplate(const std::string& name, float hp) {
    Entity& c = library.createEntity(name);
    // A trigger reports the overlap without blocking, so a monster can walk into the crystal and
    // through it.
    c.addComponent<SphereCollider>().isTrigger = true;
    c.addComponent<Hp晶石>().Hp = hp;
    return c;
  }
  Entity& crystalAt(const glm::vec3& at, float hp) {
    Entity& c = scene().instantiate(crystalTemplate("crystal", hp), at, glm::quat(1, 0, 0, 0));
    // No spawner runs here, so the crystal is counted by hand. Without this, the drop from 1 to 0
    // on a pick-up could not be seen.
    Random恢复晶石::countCrystal();
    return c;
  }
  Random恢复晶石& spawner() {
    auto& s = scene().createEntity("spawner").addComponent<Random恢复晶石>();
    s.entity().transform().localPosition = {0, 0.5f, 0};
    s.hp晶石 = {&crystalTemplate("small", 30), &crystalTemplate("big", 60)};
    return s;
  }
  int crystalsOnField() {
    // Counts real objects among the scene's roots, independently of the static counter, so a test
    // can tell the two apart.
    int n = 0;
    for (Entity* r : scene().roots())
      if (r->getComponent<Hp晶石>()) ++n;
    return n;
  }
};

TEST_F(CrystalTest, AMonsterBelowHalfHealthIsHealedAndUsesTheCrystalUpOneAtHalfPassesThrough) {
  struct Case {
    float hp;
    float after;
    bool crystalStays;
  };
  // Below half, 49 + 30 gives 79 and the crystal goes. At exactly 50 the health stays 50 and the
  // crystal remains, so the comparison is strict.
  for (const Case c : {Case{49.0f, 79.0f, false}, Case{50.0f, 50.0f, true}}) {
    field("A区");
    // Building a new field does not reset the static count, so each case starts it from zero
    // itself.
    Random恢复晶石::value晶石 = 0;
    Entity& crystal = crystalAt({10, 0, 10}, 30.0f);
    // The reference turns false once the entity is destroyed, so it can still be asked after the
    // crystal is gone.
    Ref<Entity> alive(&crystal);
    // The monster starts well away and is moved in after one step, so the overlap begins during
    // the steps that follow.
    Entity& m = woundedMonster({30, 0, 30}, c.hp);
    step();
    m.transform().localPosition = {10, 0, 10};
    step(2);
    EXPECT_FLOAT_EQ(vitalsOf(m).hp, c.after) << c.hp;
    EXPECT_EQ(static_cast<bool>(alive), c.crystalStays) << c.hp;
    EXPECT_EQ(Random恢复晶石::value晶石, c.crystalStays ? 1 : 0) << c.hp;
  }
}

TEST_F(CrystalTest, SomethingNotAnEnemyOrWithoutAHealthBarLeavesTheCrystal) {
  Entity& crystal = crystalAt({0, 0, 0}, 30.0f);
  Ref<Entity> alive(&crystal);
  // Both bystanders have 10 of 100 health, low enough to be healed, so only the missing bar or the
  // changed tag can explain why nothing happens.
  Entity& noBar = monster({0, 0, 0}, 100.0f, "no bar");
  vitalsOf(noBar).hp = 10.0f;
  Entity& ally = woundedMonster({0, 0, 0}, 10.0f);
  ally.tag = "enemyPlayer";
  step(3);
  EXPECT_TRUE(alive);
  EXPECT_FLOAT_EQ(vitalsOf(noBar).hp, 10.0f);
  EXPECT_FLOAT_EQ(vitalsOf(ally).hp, 10.0f);
}

TEST_F(CrystalTest, ABrokenCrystalHealsNoMoreWhileItShattersAndLeavesTheCount) {
  Random恢复晶石::value晶石 = 0;
  Entity& crystal = crystalAt({10, 0, 10}, 30.0f);
  Ref<Entity> alive(&crystal);
  crystal.addComponent<怪物属性>().hp = 0.0f;  // broken by a blast
  // This step lets the crystal notice that its health is gone before a wounded monster arrives.
  step();
  Entity& m = woundedMonster({30, 0, 30}, 10.0f);
  step();
  m.transform().localPosition = {10, 0, 10};
  step(2);
  EXPECT_FLOAT_EQ(vitalsOf(m).hp, 10.0f) << "a broken crystal heals nobody";
  EXPECT_TRUE(alive) << "it shatters for a moment";
  // The count drops when the object leaves the field, not when it breaks, so it is still 1 during
  // the shattering.
  EXPECT_EQ(Random恢复晶石::value晶石, 1);
  runSeconds(1.5, Time::kFixedStep);
  EXPECT_FALSE(alive);
  EXPECT_EQ(Random恢复晶石::value晶石, 0) << "it left the field";
}

TEST_F(CrystalTest, TheSpawnerMakesOneEveryTenSecondsUntilTwentyOneAreCountedThenWaitsForAPickUp) {
  Random恢复晶石& s = spawner();
  // 9.9 s and then 0.2 s more put the tenth second between the two checks, without depending on
  // the exact step that spawns.
  runSeconds(9.9, Time::kFixedStep);
  EXPECT_EQ(Random恢复晶石::value晶石, 0);
  runSeconds(0.2, Time::kFixedStep);
  ASSERT_EQ(Random恢复晶石::value晶石, 1);
  Entity* first = nullptr;
  for (Entity* r : scene().roots())
    if (r->getComponent<Hp晶石>()) first = r;
  ASSERT_NE(first, nullptr);
  const glm::vec3 at = first->transform().position();
  // The height is the spawner's own, while x is a whole number from -99 to 98.
  EXPECT_EQ(at.y, 0.5f);
  EXPECT_GE(at.x, -99.0f);
  EXPECT_LE(at.x, 98.0f);
  EXPECT_EQ(at.x, std::floor(at.x));

  // Only one crystal exists, yet the spawner stops, which shows that the limit goes by the counter
  // and not by the objects on the field.
  Random恢复晶石::value晶石 = 21;
  runSeconds(30.0, Time::kFixedStep);
  EXPECT_EQ(Random恢复晶石::value晶石, 21);
  EXPECT_EQ(crystalsOnField(), 1);
  // The timer restarted at the first spawn near 10 s, so about 0.1 s plus these 30 s gives roughly
  // 30.1.
  EXPECT_GT(s.times, 30.0f) << "the timer kept running";
  // The count falls to 20 while the timer is already past ten seconds, so a single step spawns a
  // crystal, returns the count to 21 and zeroes the timer.
  Random恢复晶石::uncountCrystal();  // one picked up
  step();
  EXPECT_EQ(Random恢复晶石::value晶石, 21) << "the next one comes at the next step";
  EXPECT_EQ(crystalsOnField(), 2);
  EXPECT_EQ(s.times, 0.0f);
}

TEST_F(CrystalTest, ASecondBattleStartsWithTheCountTheFirstLeftAndTheCountNeverWraps) {
  spawner();
  // Spawns fall near 10, 20 and 30 s, and the extra half second keeps the third clear of the
  // boundary.
  runSeconds(30.5, Time::kFixedStep);
  EXPECT_EQ(Random恢复晶石::value晶石, 3);
  field("A区");  // the next battle of the same run
  EXPECT_EQ(Random恢复晶石::value晶石, 3);
  Random恢复晶石::value晶石 = 0;
  Random恢复晶石::uncountCrystal();  // a crystal the spawner never counted, picked up
  EXPECT_EQ(Random恢复晶石::value晶石, 0);
  // The count holds at both ends: taking one from 0 leaves 0, and adding one to 255 leaves 255.
  Random恢复晶石::value晶石 = 255;
  Random恢复晶石::countCrystal();
  EXPECT_EQ(Random恢复晶石::value晶石, 255);
}

class BoxTest : public BattleTest {
 protected:
  BoxTest() { field("A区"); }
  // A box as the template has it: vitals, bounty, body, a mesh below, particles on the first
  // child's first child.
  Entity& boxTemplate() {
    Entity& b = library.createEntity("宝箱");
    b.tag = "enemy";
    // Seconds between the box's health running out and its vitals destroying it, which leaves time
    // for the dissolve to be observed.
    b.addComponent<怪物属性>().enemydisappear = 1.0f;
    b.addComponent<MoneyEmeny>().moneyValue = 20;
    // Without gravity a spawned box stays at the spawner's height, which a later test reads as
    // exactly 2.
    b.addComponent<Rigidbody>().useGravity = false;
    b.addComponent<BoxCollider>();
    b.addComponent<GameBox>();
    Entity& model = library.createEntity("model", &b);
    model.addComponent<MeshRenderer>();
    library.createEntity("sparks", &model).addComponent<ParticleSystem>();
    return b;
  }
  RandomBox& boxSpawner(std::vector<int> times) {
    auto& s = scene().createEntity("box spawner").addComponent<RandomBox>();
    s.entity().transform().localPosition = {0, 2, 0};
    s.boxtimes = std::move(times);
    s.box = &boxTemplate();
    // Equal bounds turn the random draw into a known health of 40.
    s.Hpmin = 40;
    s.Hpmax = 40;
    return s;
  }
  int boxes() {
    int n = 0;
    for (Entity* r : scene().roots())
      if (r->getComponent<GameBox>()) ++n;
    return n;
  }
  // Frames with the clock standing on `second`.
  void at(int second, int frames = 3) {
    // The clock is set, not run, so several frames see the same second. That gives repeated times
    // room to spawn and would expose one entry spawning twice.
    Timebar::Currentduration = static_cast<float>(second);
    runFrames(frames);
  }
};

TEST_F(BoxTest, BoxesComeAtTheirSecondsInOrderAndTheSpawnerGoesAfterTheLast) {
  struct Case {
    std::vector<int> times;
    std::vector<std::pair<int, int>> boxesAfterSecond;  // second, boxes on the field after it
    bool spawnerGone;
  };
  // Times are taken in list order. With 30, 30, 90 both boxes for 30 appear in that second. With
  // 90, 30 the second entry waits behind 90 and does not match at 91 or 300, so the spawner stays.
  // An empty list makes no box and also leaves the spawner in place.
  const std::vector<Case> cases = {
      {{30, 30, 90}, {{29, 0}, {30, 2}, {31, 2}, {90, 3}}, true},
      {{90, 30}, {{30, 0}, {90, 1}, {91, 1}, {300, 1}}, false},
      {{}, {{0, 0}, {30, 0}, {90, 0}}, false},
  };
  for (const auto& c : cases) {
    field("A区");
    Ref<Entity> spawner(&boxSpawner(c.times).entity());
    for (auto [second, expected] : c.boxesAfterSecond) {
      at(second);
      EXPECT_EQ(boxes(), expected) << "second " << second << " of " << c.times.size() << " times";
    }
    EXPECT_EQ(!spawner, c.spawnerGone) << c.times.size();
  }
}

TEST_F(BoxTest, ABoxTakesItsSpawnersRangesAndPaysItsExtrasOnlyWithItsBounty) {
  boxSpawner({5, 6});
  auto& spawner = *scene().find("box spawner")->getComponent<RandomBox>();
  // The upper bounds are excluded, so 5 to 6 can only give 5 coins and 2 to 3 only 2 sapphires.
  spawner.cmin = 5;
  spawner.cmax = 6;
  spawner.lmin = 2;
  spawner.lmax = 3;
  at(5);
  at(6);
  std::vector<Entity*> made;
  for (Entity* r : scene().roots())
    if (r->getComponent<GameBox>()) made.push_back(r);
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(vitalsOf(*made[0]).hp, 40.0f) << "health drawn from the spawner's range";
  EXPECT_EQ(made[0]->transform().position().y, 2.0f);
  货币::Currency = 0;
  vitalsOf(*made[0]).hp = 0.0f;  // broken
  // If a plain removal paid too, the total would exceed the 25 coins expected from the broken box
  // alone.
  scene().destroy(*made[1]);     // removed without a reward
  runFrames(2);
  EXPECT_EQ(货币::Currency, 20 + 5) << "bounty plus exactly 5 extra coins";
  EXPECT_EQ(货币::Currency蓝宝石, 2);
}

TEST_F(BoxTest, ABrokenBoxPlaysItsParticlesAndDissolvesWritingAUntilItsVitalsDestroyIt) {
  Entity& box = scene().instantiate(boxTemplate(), glm::vec3(0), glm::quat(1, 0, 0, 0));
  auto& reward = *box.getComponent<GameBox>();
  runFrames(1);
  auto* sparks = box.transform().child(0)->transform().child(0)->getComponent<ParticleSystem>();
  // Stopped first, so that finding them emitting afterwards proves Death() started them.
  sparks->Stop();
  vitalsOf(box).hp = 0.0f;
  reward.Death();
  EXPECT_TRUE(sparks->isEmitting());
  runSeconds(0.5);
  const auto lines = log.count("a");
  // About one line per 0.05 s gives 10 in half a second, with a little slack for frame timing.
  // Each line goes with 0.01 of cutoff, so 10 lines mean 0.10.
  EXPECT_GE(lines, 10u);
  EXPECT_LE(lines, 12u);
  const float cutoff = box.transform().child(0)->getComponent<MeshRenderer>()->getFloat("_Cutoff");
  EXPECT_NEAR(cutoff, 0.01f * static_cast<float>(lines), 1e-4f);
  reward.Death();  // a second call does not double the pace
  runSeconds(0.5);
  EXPECT_LE(log.count("a"), 2 * 12u);
  Ref<Entity> alive(&box);
  // Two seconds have now passed since the health ran out, beyond the one second set in the
  // template.
  runSeconds(1.0);
  EXPECT_FALSE(alive);
}

TEST_F(BoxTest, ThePlayersAvatarPushesABoxWithAForceEqualToTheOffset) {
  // Two distances show that the push grows with the offset and is not a fixed strength along its
  // direction.
  for (float distance : {2.0f, 0.5f}) {
    field("A区");
    Entity& box = scene().instantiate(boxTemplate(), glm::vec3(distance, 0, 0), glm::quat(1, 0, 0, 0));
    Entity& avatar = scene().createEntity("Player");
    avatar.tag = "Player";
    auto& avatarCollider = avatar.addComponent<BoxCollider>();
    avatarCollider.setEnabled(false);  // the contact is handed over below; no solver push
    runFrames(1);
    box.getComponent<GameBox>()->onCollisionEnter(
        Contact{*box.getComponent<BoxCollider>(), avatarCollider, glm::vec3(0), glm::vec3(1, 0, 0)});
    step();
    const glm::vec3 v = box.getComponent<Rigidbody>()->velocity();
    // Dividing the speed gained in one step by the step length recovers the push: 2 for the far
    // avatar and 0.5 for the near one.
    EXPECT_NEAR(glm::length(v) / Time::kFixedStep, distance, 1e-3f) << distance;
    EXPECT_GT(v.x, 0.0f) << "away from the avatar";
  }
}

}  // namespace
}  // namespace zd::test
