// The spawn director: timeline, draw table, tick and cap, zone attributes, the no-spawn zone and
// the exact live count.

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/settings.h"
#include "engine/nav/nav_mesh.h"
#include "game/field/battle_clock.h"
#include "game/field/dissolve.h"
#include "game/monsters/no_spawn_zone.h"
#include "game/monsters/zone_feature.h"
#include "tests/game/monsters/monster_fixture.h"

namespace zd::test {
namespace {

// One entry of a node's pool. Weights of 0 and below are allowed, and the draw table gives them no
// place.
struct Choice {
  Entity* monster;
  int weight;
};

// The rate counts thousandths of a monster per tick, so 250 is a quarter of a monster. It is
// narrowed to eight bits: 0 to 255 pass unchanged, and 600 arrives as 88.
怪物时间数量 node(int second, int rate, std::vector<Choice> pool) {
  怪物时间数量 n;
  n.时间节点 = second;
  n.怪物数量 = static_cast<std::uint8_t>(rate);
  for (const Choice& c : pool) n.Getenemy.push_back({c.monster, c.weight});
  return n;
}

class DirectorTest : public MonsterTest {
 protected:
  // The battle clock is static and the tests move it by hand, so it is reset before and after each
  // of them. The two templates live in the library scene, which never runs.
  DirectorTest() {
    Timebar::Currentduration = 0.0f;
    walker = &plainMonster("Walker");
    brute = &plainMonster("Brute");
  }
  ~DirectorTest() override { Timebar::Currentduration = 0.0f; }

  // A light template: vitals and an attack list, no agent.
  Entity& plainMonster(const std::string& name) {
    Entity& e = library.createEntity(name);
    e.tag = "enemy";
    e.addComponent<怪物属性>();
    e.addComponent<怪物攻击>().attacktarget = {"BuildingPlayer"};
    return e;
  }
  // The director with its zone feature and monster parent, from a template so that its fields
  // are set before its creation.
  怪物难度& director(std::vector<怪物时间数量> timeline, Entity* posA = nullptr) {
    Entity& source = library.createEntity("Director");
    // The director's spawn parent has to be a child of the template, so that the copy brings its
    // own and the find below can reach it.
    library.createEntity("怪物ui", &source);
    source.addComponent<怪物难度>().timeSettings = std::move(timeline);
    source.addComponent<Feature区域>().pos_A = posA;
    Entity& made = scene().instantiate(source);
    // Points at the copy's child and not the template's; the helpers below read the monsters
    // through it.
    spawned = made.find("怪物ui");
    return *made.getComponent<怪物难度>();
  }
  // Frames of 0.2 s: one tick each.
  void ticks(int n) { runFrames(n, 0.2f); }
  std::size_t liveSpawned() const { return spawned->transform().childCount(); }
  // Destruction happens within a frame, so one of zero length follows: it removes the monsters
  // without letting time pass for another spawn.
  void clearSpawned() {
    for (Entity* m : spawned->transform().children()) scene().destroy(*m);
    runFrames(1, 0.0f);
  }

  Entity* walker = nullptr;
  Entity* brute = nullptr;
  // Null until director() has run, so liveSpawned() and clearSpawned() need that call first.
  Entity* spawned = nullptr;
};

TEST_F(DirectorTest, ACopyOfARunningDirectorStartsAfresh) {
  field();
  怪物难度& d = director({node(0, 600, {{walker, 1}, {brute, 2}})});
  ticks(3);
  ASSERT_GT(d.state().counts, 0.0f);
  // The weights 1 and 2 add up to 3 keys in the draw table.
  ASSERT_EQ(d.state().jlzs, 3);
  // The copy's state is read before any frame runs, so these are its values at creation and not
  // the result of a first tick.
  Entity& copy = scene().instantiate(d.entity());
  const 怪物难度::SpawnState& fresh = copy.getComponent<怪物难度>()->state();
  EXPECT_EQ(fresh.counts, 0.0f);
  EXPECT_EQ(fresh.enemycount, 0.0f);
  EXPECT_EQ(fresh.timejpenemy, 0.0f);
  EXPECT_EQ(fresh.jlzs, 0);
  EXPECT_TRUE(fresh.enemyies.empty());
  EXPECT_EQ(fresh.timeSettingsZd.size(), 1u) << "its own timeline, none of it applied yet";
  EXPECT_EQ(fresh.enemyparent.get(), copy.find("怪物ui")) << "its own parent, not the original's";
}

// Each file sets liveCap, which is allowed, next to one field of the running state, which must be
// refused. The five fields are tried one by one because the first refusal ends a load.
TEST_F(DirectorTest, ContentSetsTheTimelineAndTheCapButNoRunningState) {
  const std::filesystem::path dir = std::filesystem::path(data.path()) / "content";
  std::filesystem::create_directories(dir / "scenes");
  for (const char* field : {"counts", "enemycount", "timejpenemy", "jlzs", "enemyparent"}) {
    std::ofstream(dir / "scenes" / "director.json")
        << R"({"entities": [{"name": "Director", "components": [{"type": "怪物难度", "fields": {"liveCap": 50, ")"
        << field << R"(": 1}}]}]})";
    useContent(dir.string());
    try {
      loadScene("director");
      ADD_FAILURE() << field << " was accepted";
    } catch (const ContentError& e) {
      // The message must name the refused field, so a file turned down for some other reason does
      // not pass.
      EXPECT_NE(std::string(e.what()).find(std::string("怪物难度.") + field), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("unknown field"), std::string::npos) << e.what();
    }
  }
}

TEST_F(DirectorTest, NothingSpawnsBeforeTheFirstNode) {
  field();
  怪物难度& d = director({node(3, 250, {{walker, 1}})});
  // Covers seconds 0, 1 and 2 with ten ticks each. At the later rate that would be 7.5 monsters,
  // so an early start could not go unnoticed.
  for (int second = 0; second < 3; ++second) {
    Timebar::Currentduration = static_cast<float>(second);
    ticks(10);
  }
  EXPECT_EQ(liveSpawned(), 0u);
  EXPECT_FLOAT_EQ(d.state().counts, 0.0f);
  Timebar::Currentduration = 3.0f;
  // Ten ticks of 0.25 make 2.5: two monsters appear and half of one stays owed.
  ticks(10);
  EXPECT_EQ(liveSpawned(), 2u) << "a quarter of a monster per tick";
  EXPECT_EQ(怪物难度::enemyvalue, 2);
}

TEST_F(DirectorTest, RateZeroStopsSpawningAndKeepsTheFraction) {
  field();
  怪物难度& d = director({node(0, 250, {{walker, 1}}), node(1, 0, {{walker, 1}}), node(2, 250, {{walker, 1}})});
  ticks(6);  // 1.5 owed: one monster and half of the next
  ASSERT_EQ(liveSpawned(), 1u);
  EXPECT_NEAR(d.state().enemycount, 0.5f, 1e-4f);
  Timebar::Currentduration = 1.0f;
  // Forty ticks at the old rate would have brought ten monsters. At rate 0 neither the count nor
  // the owed half moves.
  ticks(40);
  EXPECT_EQ(liveSpawned(), 1u);
  EXPECT_NEAR(d.state().enemycount, 0.5f, 1e-4f);
  Timebar::Currentduration = 2.0f;
  // Two ticks add 0.5 to the 0.5 kept from second 0, which makes exactly one monster. Had the
  // fraction been dropped, none would come yet.
  ticks(2);
  EXPECT_EQ(liveSpawned(), 2u) << "the fraction carried over";
}

TEST_F(DirectorTest, DuplicateNodesTakeTheFirstRateAndTheLastPool) {
  field();
  怪物难度& d = director({node(0, 200, {{walker, 2}}), node(0, 50, {{brute, 3}})});
  ticks(1);
  EXPECT_FLOAT_EQ(d.state().counts, 200.0f);
  // Only the second pool's weight counts. Merged pools would give 2 + 3 = 5 keys.
  EXPECT_EQ(d.state().jlzs, 3);
  ASSERT_EQ(d.state().enemyies.size(), 3u);
  for (const auto& [key, monster] : d.state().enemyies) EXPECT_EQ(monster.get(), brute) << key;
  EXPECT_TRUE(d.state().timeSettingsZd.empty()) << "each node applies once";
}

TEST_F(DirectorTest, WeightsOneAndThreeDrawOneToThree) {
  field();
  // The table has one key for each unit of weight: key 0 for the walker, 1 to 3 for the brute. The
  // entries of 0 and -2 add none and take none away.
  怪物难度& d = director({node(0, 250, {{walker, 1}, {brute, 3}, {walker, 0}, {brute, -2}})});
  ticks(1);
  ASSERT_EQ(d.state().enemyies.size(), 4u);
  EXPECT_EQ(d.state().enemyies.at(0).get(), walker);
  for (int key = 1; key < 4; ++key) EXPECT_EQ(d.state().enemyies.at(key).get(), brute);

  std::map<std::string, int> drawn;
  // Four ticks owe one monster. Clearing after each batch keeps the field far below the cap, which
  // would otherwise end the spawning before 400 draws.
  while (drawn["Walker"] + drawn["Brute"] < 400) {
    ticks(4);
    for (Entity* m : spawned->transform().children()) ++drawn[m->name];
    clearSpawned();
  }
  const double ratio = double(drawn["Brute"]) / drawn["Walker"];
  // About 100 walkers in 400 draws are expected, a ratio of 3. The bounds accept 82 to 121 of
  // them, and the fixture's fixed seed keeps the outcome repeatable.
  EXPECT_GT(ratio, 2.3);
  EXPECT_LT(ratio, 3.9);
  EXPECT_EQ(怪物难度::enemyvalue, 0);
}

TEST_F(DirectorTest, AFullFieldBlocksANodeForItsWholeSecondAndTheTimer) {
  field();
  怪物难度& d = director({node(0, 100, {{walker, 1}}), node(5, 250, {{brute, 1}})});
  ticks(1);
  // The count is raised by hand to the default cap of 100, so the field reads as full without a
  // hundred monsters in it.
  怪物难度::enemyvalue = 100;
  const float timer = d.state().timejpenemy;
  Timebar::Currentduration = 5.0f;
  ticks(5);
  EXPECT_FLOAT_EQ(d.state().timejpenemy, timer);
  Timebar::Currentduration = 6.0f;
  // One below the cap lets the director tick again, but second 5 has passed. A node applies only
  // during its own second and is not caught up later.
  怪物难度::enemyvalue = 99;
  ticks(1);
  EXPECT_FLOAT_EQ(d.state().counts, 100.0f) << "the earlier node stays in force";
  EXPECT_EQ(d.state().enemyies.at(0).get(), walker);
  // No monsters stand behind this number, so nothing would ever bring it down again.
  怪物难度::enemyvalue = 0;
}

// A scene may let a setting raise the cap (the endless mode's horde); the crowd makes room for it
// as the first monsters come. A value the crowd cannot hold keeps the content's cap, logged.
TEST_F(DirectorTest, ASettingRaisesTheCapAndTheCrowdMakesRoomForIt) {
  struct Case {
    nlohmann::json setting;
    int cap;
    bool logged;
  };
  // No setting leaves the cap at 100 silently, and 1000 is taken over. Both 0 and one more than
  // the crowd can hold are refused with a log line, leaving 100.
  for (const Case& c : {Case{nullptr, 100, false}, Case{1000, 1000, false}, Case{0, 100, true},
                        Case{NavMesh::kMostAgents + 1, 100, true}}) {
    SCOPED_TRACE(c.setting.dump());
    newScene();
    怪物难度::enemyvalue = 0;  // the last case's monsters went with their scene
    field();
    log.clear();
    Settings::set("hordeCap", c.setting);
    // Built by hand because the setting's name must be on the template before the copy is created,
    // and director() has no parameter for it.
    Entity& source = library.createEntity("Director");
    library.createEntity("怪物ui", &source);
    auto& made = source.addComponent<怪物难度>();
    made.timeSettings = {node(0, 250, {{walker, 1}})};
    made.liveCapSetting = "hordeCap";
    怪物难度& d = *scene().instantiate(source).getComponent<怪物难度>();
    // Ten ticks bring two monsters, enough for the crowd to make its room.
    ticks(10);
    EXPECT_EQ(d.liveCap, c.cap);
    EXPECT_EQ(log.contains("setting hordeCap"), c.logged);
    EXPECT_GE(scene().system<NavMesh>().capacity(), c.cap);
  }
  // Settings are global, so the entry is cleared for later tests.
  Settings::set("hordeCap", nullptr);
  怪物难度::enemyvalue = 0;
}

TEST_F(DirectorTest, ANegativeNodeNeverApplies) {
  field();
  // The clock starts at 0 and never shows second -1. The node must not be treated as overdue and
  // applied at the start.
  怪物难度& d = director({node(-1, 250, {{walker, 1}})});
  for (int second = 0; second < 3; ++second) {
    Timebar::Currentduration = static_cast<float>(second);
    ticks(5);
  }
  EXPECT_FLOAT_EQ(d.state().counts, 0.0f);
  EXPECT_EQ(liveSpawned(), 0u);
}

TEST_F(DirectorTest, EachZoneGivesItsMonstersItsTargets) {
  using List = std::vector<std::string>;
  struct Case {
    const char* scene;
    bool posA;
    List targets;
    bool dissolve;
  } cases[] = {
      {"A区", true, {"BuildingPlayer", "BuildingPlayer", "enemyPlayer"}, true},
      {"A区", false, {"BuildingPlayer", "enemy", "BuildingPlayer", "enemyPlayer"}, true},
      {"B区", false, {"BuildingPlayer", "BuildingPlayer", "enemyPlayer", "enemy"}, false},
      {"C区", false, {"BuildingPlayer", "BuildingPlayer", "enemyPlayer", "enemy"}, false},
      {"S区", false, {"BuildingPlayer"}, false},
      {"无尽模式", false, {"BuildingPlayer"}, false},
  };
  // The plain templates have no navigation, which the israndompos check needs. The single starting
  // target shows what each zone adds: S区 and 无尽模式 leave the list as it was.
  Entity& full = buildMonster(library, "Full", {0, 0, 0});
  attackOf(full).attacktarget = {"BuildingPlayer"};
  for (const Case& c : cases) {
    field(c.scene);
    // Made anew for each case, because field() replaces the scene and everything in it.
    Entity* posA = c.posA ? &scene().createEntity("pos_A") : nullptr;
    if (posA) posA->transform().localPosition = {30, 0, 30};
    director({node(0, 250, {{&full, 1}})}, posA);
    ticks(4);
    ASSERT_EQ(liveSpawned(), 1u) << c.scene;
    Entity& m = *spawned->transform().child(0);
    // The whole list is compared, so the order and the repeated entries count too.
    EXPECT_EQ(attackOf(m).attacktarget, c.targets) << c.scene << (c.posA ? " with pos_A" : "");
    EXPECT_EQ(m.getComponent<A区_destroy特效>() != nullptr, c.dissolve) << c.scene;
    EXPECT_EQ(aiOf(m).israndompos.get(), posA) << c.scene;
  }
}

TEST_F(DirectorTest, TheNoSpawnZoneRemovesHostileMonstersWithoutPay) {
  field();
  Entity& zone = scene().createEntity("禁止生成区");
  // The volume spans 17 to 23 in x and z. Both monsters start outside it and are moved in later,
  // so the tag is what decides which one stays.
  zone.transform().localPosition = {20, 1, 20};
  auto& volume = zone.addComponent<BoxCollider>();
  volume.isTrigger = true;
  volume.size = {6, 4, 6};
  zone.addComponent<禁止生成区>();
  Entity& hostile = monster({0, 0, 0}, 50.0f, "Hostile");
  Entity& friendly = monster({0, 0, 0}, 50.0f, "Friendly");
  friendly.tag = "enemyPlayer";
  Ref<Entity> hostileRef = &hostile, friendlyRef = &friendly;
  runFrames(2, 0.02f);
  hostile.transform().setPosition({20, 0, 20});
  friendly.transform().setPosition({21, 0, 21});
  runFrames(3, 0.02f);
  EXPECT_FALSE(hostileRef);
  EXPECT_TRUE(friendlyRef);
  EXPECT_EQ(货币::Currency, 0);
}

TEST_F(DirectorTest, TheLiveCountHoldsExactlyTheDirectorsLiveMonsters) {
  field();
  Entity& boss = monster({5, 0, 5}, 500.0f, "Boss");  // placed in the scene: never counted
  Entity& box = scene().createEntity("Box");
  box.addComponent<怪物属性>();
  director({node(0, 250, {{walker, 1}})});
  // Forty ticks of 0.25 make ten monsters. The boss and the box carry vitals too, but would push
  // the count to 12 if they were included.
  ticks(40);
  EXPECT_EQ(怪物难度::enemyvalue, 10);
  EXPECT_EQ(liveSpawned(), 10u);
  scene().destroy(boss);
  scene().destroy(box);
  scene().destroy(*spawned->transform().child(0));
  runFrames(1, 0.0f);
  // Three entities with vitals went, but only one was the director's. Had each lowered the count,
  // it would be 7.
  EXPECT_EQ(怪物难度::enemyvalue, 9);
  EXPECT_EQ(liveSpawned(), 9u);
}

TEST_F(DirectorTest, FailedSamplesCountEveryMonsterAndStopAfterTenFurtherTries) {
  // A nav-mesh nowhere near the sampled square: every sample fails.
  field("test", false);
  Entity& island = scene().createEntity("Island");
  island.transform().localPosition = {500, -0.1f, 500};
  island.addComponent<NavSurface>().size = {4, 0.2f, 4};
  // A monster whose sample fails stays where its template stands, so a recognisable place is set
  // here for the check below.
  walker->transform().localPosition = {7, 0, 7};
  director({node(0, 250, {{walker, 1}})});
  ticks(4);  // one spawn owed
  EXPECT_EQ(liveSpawned(), 11u) << "the first monster and ten further tries";
  EXPECT_EQ(怪物难度::enemyvalue, 11);
  EXPECT_EQ(spawned->transform().child(0)->transform().position(), glm::vec3(7, 0, 7)) << "the template's place";
  EXPECT_EQ(log.count("10 further tries"), 1u);
  // The next owed spawn fails in the same way and adds another eleven, with a log line of its own.
  ticks(4);
  EXPECT_EQ(怪物难度::enemyvalue, 22);
  EXPECT_EQ(log.count("10 further tries"), 2u);
}

TEST_F(DirectorTest, FurtherTriesStopAtTheCap) {
  field("test", false);
  Entity& island = scene().createEntity("Island");
  island.transform().localPosition = {500, -0.1f, 500};
  island.addComponent<NavSurface>().size = {4, 0.2f, 4};
  怪物难度& d = director({node(0, 250, {{walker, 1}})});
  // With 11 monsters after the first spawn, the second has room for only 4. It ends at the cap and
  // not at its tenth further try, so no second log line appears.
  d.liveCap = 15;
  ticks(4);
  EXPECT_EQ(怪物难度::enemyvalue, 11);
  ticks(4);
  EXPECT_EQ(怪物难度::enemyvalue, 15) << "the second spawn's tries end at the cap";
  EXPECT_EQ(liveSpawned(), 15u);
  EXPECT_EQ(log.count("10 further tries"), 1u);
  ticks(20);
  EXPECT_EQ(怪物难度::enemyvalue, 15);
}

TEST_F(DirectorTest, APartlyCoveredFieldCountsTheFailedFirstMonstersToo) {
  field("test", false);
  Entity& patch = scene().createEntity("Patch");
  patch.transform().localPosition = {0, -0.1f, 0};
  // The mesh reaches only 40 units from the centre, so some samples land on it and others miss.
  patch.addComponent<NavSurface>().size = {80, 0.2f, 80};
  director({node(0, 250, {{walker, 1}})});
  ticks(200);
  // 200 ticks owe 50 monsters. More than that shows that those from failed samples stay on the
  // field beside the ones that replace them.
  EXPECT_GT(liveSpawned(), 50u);
  EXPECT_EQ(怪物难度::enemyvalue, static_cast<int>(liveSpawned()));
  clearSpawned();
  EXPECT_EQ(怪物难度::enemyvalue, 0);
}

TEST_F(DirectorTest, ANodeWithAnEmptyPoolSpawnsNothingWithOneLineEach) {
  field();
  // A pool whose only weight is 0 and a pool without entries both give an empty draw table. Each
  // node owes five spawns over its 20 ticks but logs just once.
  director({node(0, 250, {{walker, 0}}), node(1, 250, {})});
  ticks(20);
  Timebar::Currentduration = 1.0f;
  ticks(20);
  EXPECT_EQ(liveSpawned(), 0u);
  EXPECT_EQ(怪物难度::enemyvalue, 0);
  EXPECT_EQ(log.count("no monster to draw"), 2u);
}

}  // namespace
}  // namespace zd::test
