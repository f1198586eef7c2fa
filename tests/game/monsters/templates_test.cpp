// The shipped monster templates: every part the game's code looks for, where it looks for it,
// and kinds a player tells apart.

#include <set>

#include "engine/anim/fall_clip.h"
#include "engine/anim/hover_clip.h"
#include "engine/anim/swing_clip.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_follower.h"
#include "game/field/obstacle.h"
#include "game/monsters/attack_sensor.h"
#include "game/monsters/dragon_flight.h"
#include "game/monsters/dragon_sensor.h"
#include "game/monsters/low_health_rampage.h"
#include "game/monsters/zone_feature.h"
#include "tests/game/monsters/monster_fixture.h"

namespace zd::test {
namespace {

// The kinds that the structure and size tests go through. Adding one also changes the two expected
// counts of 4 in KindsDifferInModelSizeAndClips.
const char* const kKinds[] = {"迅捷小怪", "重甲蛮兵", "飞龙", "B区boos"};

class TemplatesTest : public MonsterTest {
 protected:
  // Returns the shared template itself and not a copy, so a test that changes or fights a monster
  // has to instantiate it first.
  Entity& kind(const std::string& name) { return content->templateRoot(name); }
  // The height of the body box on the root stands for the kind's size.
  static float height(const Entity& e) { return e.getComponent<BoxCollider>()->size.y; }
};

TEST_F(TemplatesTest, EveryMonsterCarriesThePartsTheGameLooksFor) {
  for (const char* name : kKinds) {
    SCOPED_TRACE(name);
    Entity& m = kind(name);
    EXPECT_EQ(m.tag, "enemy");
    auto* body = m.getComponent<Rigidbody>();
    // The ASSERT checks end the whole test at the first failure, because the lines after them use
    // the pointer. The kinds after a failing one are then not looked at.
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic);
    ASSERT_NE(m.getComponent<BoxCollider>(), nullptr);
    EXPECT_FALSE(m.getComponent<BoxCollider>()->isTrigger) << "the body collider is on the root";
    // The body, the sensor and the weapon each have a layer of their own: 8, 9 and 10.
    EXPECT_EQ(m.layer, 8);
    Entity* sensor = m.find("Sensor");
    ASSERT_NE(sensor, nullptr);
    EXPECT_EQ(sensor->layer, 9);
    EXPECT_TRUE(sensor->getComponent<Collider>()->isTrigger);
    EXPECT_NE(sensor->getComponent<AttackSensor>(), nullptr);
    EXPECT_NE(m.getComponent<NavAgent>(), nullptr);
    EXPECT_NE(m.getComponent<EnemyAI>(), nullptr);
    EXPECT_NE(m.getComponent<Animator>(), nullptr);
    auto* vitals = m.getComponent<怪物属性>();
    ASSERT_NE(vitals, nullptr);
    ASSERT_TRUE(vitals->hpUI);
    EXPECT_NE(vitals->hpUI->entity().getComponent<WorldFollower>(), nullptr) << "the bar follows the monster";
    EXPECT_GT(m.getComponent<MoneyEmeny>()->moneyValue, 0);

    // The weapon is a direct child of the root: the bounty rule reads the weapon's parent.
    auto& attack = attackOf(m);
    // The link from the attack to its weapon is followed here, and the swing clip below must move
    // that same entity. Otherwise the visible swing and the hitting collider would part ways.
    ASSERT_TRUE(attack.enemyisattack);
    Entity& weapon = attack.enemyisattack->entity();
    EXPECT_EQ(weapon.parent(), &m);
    EXPECT_TRUE(weapon.getComponent<Collider>()->isTrigger);
    EXPECT_EQ(weapon.layer, 10);

    // Clips for the three parameters: the weapon swings, the body falls (and the dragon flies).
    auto* swing = m.getComponent<SwingClip>();
    ASSERT_NE(swing, nullptr);
    EXPECT_EQ(swing->parameter, "攻击");
    EXPECT_EQ(swing->target.get(), &weapon);
    auto* fall = m.getComponent<FallClip>();
    ASSERT_NE(fall, nullptr);
    EXPECT_EQ(fall->parameter, "死亡");

    // The ice and the smoke tint the first skinned mesh renderer: the body.
    auto* skin = m.getComponentInChildren<SkinnedMeshRenderer>(true);
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->entity().name, "Body");
  }
}

TEST_F(TemplatesTest, KindsDifferInModelSizeAndClips) {
  // Sets drop duplicates, so two kinds sharing a model or a height would leave fewer than four
  // entries.
  std::set<std::string> models;
  std::set<float> heights;
  for (const char* name : kKinds) {
    auto* skin = kind(name).getComponentInChildren<SkinnedMeshRenderer>(true);
    ASSERT_TRUE(skin->figure()) << name;
    models.insert(skin->model);
    heights.insert(height(kind(name)));
    // The three animator parameters choose the figure's clips.
    std::set<std::string> parameters;
    for (const ClipChoice& c : skin->clips) {
      // A clip is chosen by name, so each name must exist in the model that the renderer uses.
      EXPECT_TRUE(skin->modelData()->findClip(c.clip)) << name << " " << c.clip;
      parameters.insert(c.parameter);
    }
    EXPECT_TRUE(parameters.contains("死亡") && parameters.contains("攻击")) << name;
    // Comparing two truth values checks both directions: the dragon must have the flying clip and
    // no other kind may.
    EXPECT_EQ(parameters.contains("飞行"), std::string(name) == "飞龙") << name;
  }
  EXPECT_EQ(models.size(), 4u);
  EXPECT_EQ(heights.size(), 4u);
  for (const char* name : {"迅捷小怪", "重甲蛮兵", "飞龙"})
    EXPECT_LT(height(kind(name)), height(kind("B区boos"))) << "the boss is the biggest";
  EXPECT_GT(agentOf(kind("迅捷小怪")).speed, 0.0f);
  EXPECT_GT(vitalsOf(kind("迅捷小怪")).speed, vitalsOf(kind("重甲蛮兵")).speed) << "the walker is fast";
  EXPECT_GT(vitalsOf(kind("重甲蛮兵")).hp, vitalsOf(kind("迅捷小怪")).hp) << "the brute is heavy";
}

TEST_F(TemplatesTest, TheBruteRampagesTheDragonFliesAndTheBossWaitsHidden) {
  EXPECT_NE(kind("重甲蛮兵").getComponent<EnemyLowHealthRampage>(), nullptr);

  Entity& dragon = kind("飞龙");
  EXPECT_NE(dragon.getComponent<Feature飞龙>(), nullptr);
  auto* hover = dragon.getComponentInChildren<HoverClip>(true);
  ASSERT_NE(hover, nullptr);
  EXPECT_EQ(hover->parameter, "飞行");
  EXPECT_GT(hover->height, 1.0f) << "it visibly rises";
  auto* second = dragon.getComponentInChildren<Feature飞龙检测>(true);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(&second->entity(), &dragon) << "the second sensor sits on a child";
  // The sensor sits on a child, so it needs this link to reach the attack on the dragon's own
  // root.
  EXPECT_EQ(second->Get怪物攻击.get(), &attackOf(dragon));
  EXPECT_TRUE(second->entity().getComponent<Collider>()->isTrigger);

  Entity& boss = kind("B区boos");
  EXPECT_FALSE(boss.activeSelf()) << "hidden until zone B wakes it";
  EXPECT_TRUE(attackOf(boss).attacktarget.empty()) << "its targets come when it wakes";
}

TEST_F(TemplatesTest, ASpawnedWalkerFallsWhenItDies) {
  field();
  Entity& m = scene().instantiate(kind("迅捷小怪"), {3, 0, 3}, glm::quat(1, 0, 0, 0));
  Entity& model = *m.find("Model");
  runFrames(5, 0.02f);
  vitalsOf(m).hp = 0.0f;
  // 0.6 s is enough for the fall and still within the time the body remains, so the model can be
  // read safely.
  runFrames(30, 0.02f);
  // The up vector's y is 1 when standing. Below 0.2 the model has tipped by more than 78 degrees.
  EXPECT_LT(model.transform().up().y, 0.2f) << "lying down";
}

TEST_F(TemplatesTest, InZoneAADeadWalkerFallsThenDissolvesAway) {
  field("A区");
  Entity& source = library.createEntity("Director");
  library.createEntity("怪物ui", &source);
  怪物时间数量 node;
  // A quarter of a monster per tick, so the four frames of 0.2 s below bring exactly one.
  node.怪物数量 = 250;
  node.Getenemy.push_back({&kind("迅捷小怪"), 1});
  source.addComponent<怪物难度>().timeSettings = {node};
  // This component gives the spawned monster its dissolve in zone A; the template itself is not
  // changed for it.
  source.addComponent<Feature区域>();
  Entity& director = scene().instantiate(source);
  runFrames(4, 0.2f);  // one monster owed
  ASSERT_EQ(director.find("怪物ui")->transform().childCount(), 1u);
  Entity& m = *director.find("怪物ui")->transform().child(0);
  // The plain pointers to the monster and its renderer are valid only until it dissolves. After
  // the last run, only this reference may be asked.
  Ref<Entity> alive = &m;
  auto* body = m.getComponentInChildren<SkinnedMeshRenderer>();
  runFrames(10, 0.02f);
  vitalsOf(m).hp = 0.0f;
  // Fall and dissolve overlap: after 0.6 s the model must be down and the cutoff already above
  // 0.3. At 1.3 s the entity must be gone.
  runSeconds(0.6, 0.02f);
  EXPECT_LT(m.find("Model")->transform().up().y, 0.2f) << "fallen";
  EXPECT_GT(body->getFloat("_Cutoff"), 0.3f) << "dissolving";
  runSeconds(0.7, 0.02f);
  EXPECT_FALSE(alive) << "dissolved before its body would have been removed";
}

TEST_F(TemplatesTest, EachKindWalksToABuildingAndItsSwingsHitIt) {
  // The boss is left out because its template is inactive and has no targets yet.
  for (const char* name : {"迅捷小怪", "重甲蛮兵", "飞龙"}) {
    SCOPED_TRACE(name);
    field();
    Entity& house = scene().createEntity("House");
    house.tag = "BuildingPlayer";
    house.transform().localPosition = {0, 2, 0};
    // The collider and the obstacle cut into the mesh have the same size and reach 3 units from
    // the centre. The monster starts at z = -5, 2 units from the wall.
    house.addComponent<BoxCollider>().size = {6, 4, 6};
    house.addComponent<NavObstacle>().size = {6, 4, 6};
    auto& obstacle = house.addComponent<Obstacle>();
    // Far more health than the blows should use up, so the house still stands at the end and the
    // damage can be measured.
    obstacle.obstacleHp = 1000.0f;
    Entity& m = scene().instantiate(kind(name), {0, 0, -5}, glm::quat(1, 0, 0, 0));
    runSeconds(1.0, 0.02f);  // wandering off, until the sensor meets the house
    EXPECT_EQ(attackOf(m).transfor.get(), &house);
    runSeconds(12.0, 0.02f);
    // The comparison is strict, so the house must have lost more than two full blows' worth of
    // health.
    EXPECT_LT(obstacle.obstacleHp, 1000.0f - 2 * attackOf(m).enemyisattack->attack) << "several swings landed";
  }
}

}  // namespace
}  // namespace zd::test
