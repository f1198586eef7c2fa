// The shipped battle scenes from pause to results, played through their screen: the back key in
// play, in the pause menu and over the results; a restart with the items left; the field frozen
// under the results while zone A's house reward still pays; a defeat when the last building
// falls; the completion reward of a victory and none for a defeat; the endless mode playing on; the best stars and time kept across restarts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/back_key.h"
#include "game/battle/battle_outcome.h"
#include "game/battle/crystal_spawner.h"
#include "game/field/battle_clock.h"
#include "game/field/obstacle.h"
#include "game/game_types.h"
#include "game/persistence/battle_records.h"
#include "game/save_store/ledger.h"
#include "tests/game/persistence/save_fixture.h"

namespace zd::test {
namespace {

// Plays the shipped scenes on top of GameSceneTest, with helpers that shorten a battle. Moving the
// clock close to victory and breaking the buildings only change the state, so a test runs frames
// or seconds afterwards for the game to react.
class BattleFlowTest : public GameSceneTest {
 protected:
  BattleFlowTest() {
    registerGameTypes();
    // Static, so a value left by an earlier test would carry over.
    Random恢复晶石::value晶石 = 0;
  }
  // The time scale is global and a test may end paused or under the results, at 0, which would
  // freeze the next one.
  ~BattleFlowTest() override { Time::setScale(1.0f); }

  // The saves go in before the scene, because the store reads them at creation. The same list
  // serves as bar and inventory, and the one frame lets the first-frame hooks run.
  void enter(const std::string& zone, const std::string& chosen = R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":3}]})") {
    writeSave(SaveFile::k选择物品信息, chosen);
    writeSave(SaveFile::k物品信息, chosen);
    loadScene(zone);
    runFrames(1);
  }
  BattleOutcome& outcome() { return *at("/战斗控制").getComponent<BattleOutcome>(); }
  // The clock a second before victory, as if the battle had been held that long.
  void nearlyHeld() { Timebar::Currentduration = Timebar::kVictorySecond - 1.0f; }
  // Every building's health run out, as the monsters' blows do.
  void everyBuildingFalls() {
    for (Entity* root : scene().roots())
      for (Obstacle* building : root->getComponentsInChildren<Obstacle>()) building->obstacleHp = -1.0f;
  }
  void noMonsters() {
    for (Entity* root : scene().roots())
      if (root->name == "怪物生成") scene().destroy(*root);
    runFrames(1);
  }
};

TEST_F(BattleFlowTest, TheBackKeyPausesResumesAndOverTheResultsLeavesForTheLobbyButNeverQuits) {
  for (const char* zone : {"C区", "训练场"}) {
    enter(zone);
    ASSERT_TRUE(handleBackKey(scene())) << zone << ": the back key must not fall through to quitting";
    EXPECT_TRUE(shown("/Canvas/暂停面板")) << zone;
    EXPECT_EQ(Time::scale(), 0.0f) << zone;
    ASSERT_TRUE(handleBackKey(scene())) << zone;
    EXPECT_FALSE(shown("/Canvas/暂停面板")) << zone << ": the back key in the pause menu resumes";
    EXPECT_EQ(Time::scale(), 1.0f) << zone;
  }
  enter("C区");
  noMonsters();
  everyBuildingFalls();
  runFrames(3);
  ASSERT_TRUE(shown("/Canvas/胜利"));
  ASSERT_TRUE(handleBackKey(scene()));
  runFrames(1);
  EXPECT_EQ(scene().name(), "大厅") << "over the results the back key does what 返回大厅 does";
}

TEST_F(BattleFlowTest, RestartPlaysTheZoneAgainWithTheItemsLeftAndTheSoundToggleSaysItsState) {
  enter("C区");
  click("/Canvas/投放");
  runFrames(1);
  click("/Canvas/顶栏/暂停");
  ASSERT_TRUE(shown("/Canvas/暂停面板/面板/重新开始"));
  EXPECT_EQ(textOf("/Canvas/暂停面板/面板/音效/文字"), "音效：开");
  click("/Canvas/暂停面板/面板/音效");
  EXPECT_EQ(textOf("/Canvas/暂停面板/面板/音效/文字"), "音效：关");
  // The stored flag runs opposite to the label: with the sound off, isaudio is true.
  EXPECT_THAT(saveText(SaveFile::k配置信息).value_or(""), ::testing::HasSubstr(R"("isaudio":true)"));
  click("/Canvas/暂停面板/面板/重新开始");
  runFrames(2);
  EXPECT_EQ(scene().name(), "C区");
  EXPECT_EQ(Time::scale(), 1.0f);
  EXPECT_EQ(Timebar::Currentduration, 0.0f) << "a fresh battle";
  // Three were brought and one dropped before the restart, so 2 remain; the restart does not
  // refill the bar.
  EXPECT_EQ(at("/Canvas/道具栏/手榴弹/数量").getComponent<Text>()->text, "2");
  click("/Canvas/顶栏/暂停");
  runFrames(1);
  EXPECT_EQ(textOf("/Canvas/暂停面板/面板/音效/文字"), "音效：关") << "the sound setting is kept";
}

TEST_F(BattleFlowTest, UnderTheResultsTheFieldStandsStillWhileZoneAsHouseRewardPays) {
  // Set ahead of the load: with no wallet file, the ledger keeps the balance held and creates the
  // file from it.
  货币::Currency = 100;
  enter("A区");
  runSeconds(8.0);  // monsters come
  // One second short of victory plus 1.5 seconds of play crosses the line with a margin.
  nearlyHeld();
  runSeconds(1.5);
  ASSERT_TRUE(shown("/Canvas/胜利"));
  EXPECT_EQ(outcome().result(), BattleOutcome::Result::Victory);
  EXPECT_EQ(Time::scale(), 0.0f);
  EXPECT_FALSE(shown("/Canvas/顶栏/暂停"));
  EXPECT_FALSE(shown("/Canvas/顶栏/快进"));
  const float clock = Timebar::Currentduration;
  std::vector<std::pair<Ref<Entity>, glm::vec3>> monsters;
  // Positions are copied now, to compare after the results have stood for a while.
  for (Entity* m : scene().findWithTag("enemy")) monsters.emplace_back(m, m->transform().position());
  ASSERT_FALSE(monsters.empty());
  EXPECT_TRUE(shown("/Canvas/胜利/面板/A区奖励"));
  EXPECT_EQ(货币::Currency, 100 + outcome().coinsGained()) << "no payout before the countdown";
  const int before = 货币::Currency;

  // Long enough for the house reward's countdown to run out at time scale 0, the scale checked
  // above.
  runSeconds(6.0);
  EXPECT_EQ(Timebar::Currentduration, clock) << "the clock stands";
  for (const auto& [m, where] : monsters) EXPECT_EQ(m->transform().position(), where) << "the monsters stand";
  EXPECT_FALSE(shown("/Canvas/胜利/面板/A区奖励")) << textOf("/Canvas/胜利/面板/A区奖励/倒计时");
  EXPECT_TRUE(shown("/Canvas/胜利/面板/结算"));
  EXPECT_GT(货币::Currency, before) << "the house reward paid under the frozen field";
  // The figure is the battle's whole gain over the starting 100, drops and house reward together.
  EXPECT_EQ(textOf("/Canvas/胜利/面板/结算/金币"), "金币 +" + std::to_string(货币::Currency - 100));
  click("/Canvas/顶栏/暂停");  // hidden: nothing happens
  EXPECT_FALSE(shown("/Canvas/暂停面板"));
}

TEST_F(BattleFlowTest, TheLastBuildingFallingLosesTheBattleAtOnceWithNoHouseRewardAndTheCoinsKept) {
  货币::Currency = 100;
  enter("A区");
  runSeconds(5.0);
  // Read before the fall, so coins from kills in the first five seconds do not upset the
  // comparison at the end.
  const int earned = 货币::Currency;
  everyBuildingFalls();
  runFrames(2);
  ASSERT_TRUE(shown("/Canvas/胜利"));
  EXPECT_EQ(outcome().result(), BattleOutcome::Result::Defeat);
  EXPECT_LT(outcome().defeatSecond(), 360);
  EXPECT_EQ(textOf("/Canvas/胜利/面板/标题"), "防线失守");
  EXPECT_EQ(textOf("/Canvas/胜利/面板/星级"), "☆☆☆");
  EXPECT_FALSE(shown("/Canvas/胜利/面板/A区奖励"));
  EXPECT_TRUE(shown("/Canvas/胜利/面板/结算"));
  EXPECT_FALSE(shown("/Canvas/胜利/面板/继续坚守"));
  // Longer than the 6 seconds in which the victory above pays, so a late house reward would show.
  runSeconds(8.0);
  EXPECT_EQ(货币::Currency, earned) << "no house reward, nothing taken";
}

TEST_F(BattleFlowTest, AVictoryWithoutDropsPaysItsCompletionRewardOnceAndADefeatPaysNone) {
  struct Case {
    int fallen;  // of zone C's three buildings; 3 loses the battle
    int reward;  // coins paid for the stars
  };
  // A star is lost with each fallen building: none fallen pays three stars' coins, one fallen pays
  // two. All three fallen is a defeat and pays nothing.
  for (const Case c : {Case{0, 3 * BattleOutcome::kCompletionCoinsPerStar},
                       Case{1, 2 * BattleOutcome::kCompletionCoinsPerStar}, Case{3, 0}}) {
    // Rewritten for each case, since the reward just paid was saved; otherwise the next case would
    // start above 100.
    writeSave(SaveFile::k信息, R"({"存储币":100,"存储蓝宝石":0})");  // the battle reads the wallet
    enter("C区");
    noMonsters();
    ASSERT_EQ(货币::Currency, 100);
    std::vector<LedgerChange> heard;
    // Connected after the scene has loaded, so a Load change is not counted. Declared after
    // `heard`, it is destroyed first, and the listener never outlives the vector it writes to.
    const Subscription listening = Ledger::connect([&](const LedgerChange& change) { heard.push_back(change); });
    std::vector<Obstacle*> buildings;
    for (Entity* root : scene().roots())
      for (Obstacle* b : root->getComponentsInChildren<Obstacle>()) buildings.push_back(b);
    ASSERT_EQ(buildings.size(), 3u);
    for (int i = 0; i < c.fallen; ++i) buildings[static_cast<std::size_t>(i)]->obstacleHp = -1.0f;
    runSeconds(2.0);
    if (c.fallen < 3) nearlyHeld();
    runSeconds(6.0);  // the victory or defeat, the figures counted up, and the clock showing on
    ASSERT_TRUE(shown("/Canvas/胜利")) << c.fallen;
    EXPECT_EQ(outcome().result(), c.fallen < 3 ? BattleOutcome::Result::Victory : BattleOutcome::Result::Defeat);
    // The wait went well past the result, so a reward paid twice would give two entries.
    ASSERT_EQ(heard.size(), c.reward > 0 ? 1u : 0u) << c.fallen << ": no drop, so nothing else earns";
    if (c.reward > 0) {
      EXPECT_EQ(heard[0].reason, LedgerReason::ZoneReward);
      EXPECT_EQ(heard[0].delta.coins, c.reward);
      EXPECT_EQ(heard[0].delta.sapphires, 0);
    }
    EXPECT_EQ(货币::Currency, 100 + c.reward) << c.fallen;
    EXPECT_EQ(outcome().coinsGained(), c.reward);
    EXPECT_EQ(textOf("/Canvas/胜利/面板/结算/金币"), "金币 +" + std::to_string(c.reward)) << c.fallen;
    // The wallet file is written in the background; the flush waits for it before the text is
    // read.
    Storage::flush();
    EXPECT_THAT(saveText(SaveFile::k信息).value_or(""),
                testing::HasSubstr("\"存储币\":" + std::to_string(100 + c.reward)))
        << c.fallen;
  }
}

TEST_F(BattleFlowTest, StarsFollowTheBuildingsStandingAndTheBestIsKeptAcrossRestarts) {
  struct Case {
    int fallen;  // of zone C's three buildings
    const char* stars;
  };
  // The order matters: two stars set a first best, three raise it, and the final one-star battle
  // must not lower it.
  for (const Case c : {Case{1, "★★☆"}, Case{0, "★★★"}, Case{2, "★☆☆"}}) {
    enter("C区");
    noMonsters();
    std::vector<Obstacle*> buildings;
    for (Entity* root : scene().roots())
      for (Obstacle* b : root->getComponentsInChildren<Obstacle>()) buildings.push_back(b);
    ASSERT_EQ(buildings.size(), 3u);
    for (int i = 0; i < c.fallen; ++i) buildings[static_cast<std::size_t>(i)]->obstacleHp = -1.0f;
    runSeconds(2.0);  // they dissolve and go
    nearlyHeld();
    runSeconds(1.5);
    ASSERT_TRUE(shown("/Canvas/胜利")) << c.fallen;
    EXPECT_EQ(textOf("/Canvas/胜利/面板/星级"), c.stars) << c.fallen;
    EXPECT_EQ(textOf("/Canvas/胜利/面板/最佳"), c.fallen == 1 ? "最佳 ★★☆" : "最佳 ★★★") << c.fallen;
  }
  Storage::flush();
  EXPECT_EQ(BattleRecords::load().find("C区").stars, 3);
}

TEST_F(BattleFlowTest, TheEndlessModeShowsTheTimeHeldPlaysOnPastItsVictoryAndKeepsItsBestTime) {
  enter("无尽模式");
  noMonsters();
  EXPECT_THAT(textOf("/Canvas/信息栏/剩余时间"), ::testing::StartsWith("已坚持 "));
  nearlyHeld();
  runSeconds(1.5);
  ASSERT_TRUE(shown("/Canvas/胜利/面板/继续坚守"));
  click("/Canvas/胜利/面板/继续坚守");
  runSeconds(3.0);
  EXPECT_FALSE(shown("/Canvas/胜利")) << "the results do not come back every second";
  EXPECT_EQ(Time::scale(), 1.0f);
  // The clock goes on from where the victory stopped it; a battle started over would show only
  // about three seconds.
  EXPECT_GE(Timebar::Currentduration, 362.0f);
  EXPECT_TRUE(shown("/Canvas/顶栏/暂停"));
  everyBuildingFalls();
  runFrames(2);
  ASSERT_TRUE(shown("/Canvas/胜利"));
  // Cut to whole seconds as the labels are, and kept in a local because the lobby shows it after
  // this scene is gone.
  const int held = static_cast<int>(Timebar::Currentduration);
  EXPECT_EQ(textOf("/Canvas/胜利/面板/标题"), "已坚持 " + std::to_string(held) + " 秒");
  EXPECT_FALSE(shown("/Canvas/胜利/面板/继续坚守"));
  click("/Canvas/胜利/面板/返回大厅");
  runFrames(2);
  ASSERT_EQ(scene().name(), "大厅");
  // With an item chosen and a best time kept, the start button opens the zone list and not the
  // guide.
  click("/Canvas/开始游戏");
  runFrames(1);
  EXPECT_EQ(textOf("/Canvas/关卡/无尽模式/最佳"), "最久坚持 " + std::to_string(held) + " 秒");
}

}  // namespace
}  // namespace zd::test
