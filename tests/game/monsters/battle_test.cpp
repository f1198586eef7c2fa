// Headless battles of the training field 训练场 as shipped: the spawn director fills the field to
// the cap, monsters walk to the buildings and hit them, boxes break, and the live count stays
// the number of live monsters the director created, second by second and battle after battle.

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/storage.h"
#include "engine/nav/nav_shape.h"
#include "game/field/obstacle.h"
#include "game/game_types.h"
#include "game/persistence/save_file.h"
#include "tests/game/monsters/monster_fixture.h"

namespace zd::test {
namespace {

class TrainingFieldTest : public MonsterTest {
 protected:
  static constexpr float kFrameDelta = 0.125f;  // a spawn tick every frame, eight frames a second

  TrainingFieldTest() { registerGameTypes(); }

  Scene& battle() {
    Scene& s = loadScene("训练场");
    directors.clear();
    for (Entity* root : s.roots())
      if (auto* d = root->getComponent<怪物难度>()) directors.push_back(d);
    return s;
  }
  // Monsters the directors created that still exist: every one is placed under a director's parent.
  int createdAlive() const {
    int n = 0;
    for (怪物难度* d : directors)
      if (d->state().enemyparent) n += static_cast<int>(d->state().enemyparent->transform().childCount());
    return n;
  }
  // Breaks every box (and any other carrier of vitals the directors did not create) and puts a
  // fresh box on the field: boxes carry vitals and a bounty but are no monsters of the count.
  void breakBoxes() {
    for (Entity* e : allWithVitals())
      if (!vitalsOf(*e).countedInLiveTotal()) vitalsOf(*e).hp = 0.0f;
    Entity& box = scene().createEntity("箱子");
    box.transform().localPosition = {Random::range(-20.0f, 20.0f), 0.0f, Random::range(-20.0f, 20.0f)};
    box.addComponent<怪物属性>().hp = 5.0f;
    box.addComponent<MoneyEmeny>().moneyValue = 1;
  }
  std::vector<Entity*> allWithVitals() {
    std::vector<Entity*> out;
    for (Entity* root : scene().roots())
      for (auto* v : root->getComponentsInChildren<怪物属性>()) out.push_back(&v->entity());
    return out;
  }
  float buildingHealth() {
    float sum = 0.0f;
    for (Entity* root : scene().roots())
      for (auto* o : root->getComponentsInChildren<Obstacle>()) sum += std::max(0.0f, o->obstacleHp);
    return sum;
  }
  void shrinkNavMesh(float half) {
    for (Entity* root : scene().roots())
      for (auto* surface : root->getComponentsInChildren<NavSurface>(true))
        surface->size = {2 * half / surface->entity().transform().lossyScale().x, surface->size.y,
                         2 * half / surface->entity().transform().lossyScale().z};
  }
  // Runs `seconds` of battle, checking the live count once a second.
  void play(int seconds, bool samplesFail, int& most) {
    for (int s = 0; s < seconds; ++s) {
      runSeconds(1.0, kFrameDelta);
      breakBoxes();
      ASSERT_EQ(怪物难度::enemyvalue, createdAlive()) << "second " << s;
      most = std::max(most, 怪物难度::enemyvalue);
      if (!samplesFail) {
        ASSERT_LE(怪物难度::enemyvalue, 100) << "second " << s;
      }
    }
  }

  std::vector<怪物难度*> directors;
};

TEST_F(TrainingFieldTest, AWholeBattleFillsToTheCapAndTheMonstersHitTheBuildings) {
  battle();
  ASSERT_FALSE(directors.empty());
  runFrames(1, kFrameDelta);
  const float startHealth = buildingHealth();
  ASSERT_GT(startHealth, 0.0f);
  int most = 0;
  play(360, false, most);
  EXPECT_EQ(most, 100) << "the timeline reaches the cap";
  EXPECT_LT(buildingHealth(), startHealth) << "monsters reached the buildings and hit them";
}

TEST_F(TrainingFieldTest, ThreeBattlesWithFailedSamplesKeepTheCountExact) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    battle();
    EXPECT_EQ(怪物难度::enemyvalue, 0) << "the last battle's monsters left with their scene";
    shrinkNavMesh(50.0f);  // three in four sampled points lie off this mesh
    ASSERT_FALSE(scene().system<NavMesh>().sample({90.0f, 0.0f, 90.0f}, 2.0f));
    int most = 0;
    play(60, true, most);
    EXPECT_GT(most, 0);
  }
}

TEST_F(TrainingFieldTest, KillsPayTheirBountiesIntoTheWalletFile) {
  battle();
  runSeconds(40.0, kFrameDelta);
  ASSERT_GT(createdAlive(), 5);
  int bounties = 0;
  for (怪物难度* d : directors)
    for (Entity* m : d->state().enemyparent->transform().children()) {
      bounties += m->getComponent<MoneyEmeny>()->moneyValue;
      vitalsOf(*m).hp = 0.0f;
    }
  const int before = 货币::Currency;
  runSeconds(5.0, kFrameDelta);
  EXPECT_EQ(货币::Currency - before, bounties);
  const auto file = Storage::readText(SaveFile::path(SaveFile::k信息));
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(nlohmann::json::parse(*file).at("存储币").get<int>(), 货币::Currency) << "the battle's wallet display saved";
}

}  // namespace
}  // namespace zd::test
