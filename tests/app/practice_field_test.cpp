// The shipped practice battle 训练场, loaded as the game loads it and played through its screen:
// the clock to victory, the controls under a finger, and broken boxes paying into the wallet file.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/game_setup.h"
#include "app/headless_run.h"
#include "engine/core/time.h"
#include "engine/ui/input.h"
#include "engine/render/light.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toast.h"
#include "engine/ui/ui_system.h"
#include "game/battle/box_spawner.h"
#include "game/battle/crystal_spawner.h"
#include "game/economy/wallet.h"
#include "game/field/battle_clock.h"
#include "game/field/player_attacks.h"
#include "game/item_bar/used_up_slots.h"
#include "game/game_types.h"
#include "game/monsters/monster_vitals.h"
#include "tests/game/persistence/save_fixture.h"

namespace zd::test {
namespace {

class PracticeFieldTest : public GameSceneTest {
 protected:
  PracticeFieldTest() {
    registerGameTypes();
    Random恢复晶石::value晶石 = 0;
  }
  ~PracticeFieldTest() override { Time::setScale(1.0f); }

  void play(const std::string& chosen = R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":2}]})") {
    writeSave(SaveFile::k信息, R"({"存储币":100,"存储蓝宝石":5})");
    writeSave(SaveFile::k选择物品信息, chosen);
    loadScene("训练场");
    runFrames(1);
  }
  // For the checks of the clock, the boxes and the results, which no monster changes: the
  // field's six minutes then take a fraction of the time.
  void removeMonsters() {
    for (Entity* director : roots("怪物难度")) scene().destroy(*director);
  }
  std::vector<Entity*> roots(const char* name) {
    std::vector<Entity*> out;
    for (Entity* r : scene().roots())
      if (r->name == name) out.push_back(r);
    return out;
  }
};

TEST_F(PracticeFieldTest, AtThreeHundredSixtySecondsVictoryShowsTheClockIsFullAndTheSunHasSetItsEnd) {
  play();
  removeMonsters();
  Entity& victory = at("/Canvas/胜利");
  while (Timebar::Currentduration < 359.0f) runFrames(30);
  EXPECT_FALSE(victory.activeSelf());
  // The clock drops what a frame carries past each second, so its 360 s take a little longer.
  runSeconds(370.0 - Time::time());
  EXPECT_TRUE(victory.activeSelf());
  EXPECT_GE(Timebar::Currentduration, 360.0f);
  EXPECT_EQ(at("/Canvas/顶栏/时间条").getComponent<Slider>()->normalizedValue(), 1.0f);
  EXPECT_FALSE(at("/太阳").getComponent<Light>()->shadows);
  EXPECT_LE(at("/太阳").getComponent<Light>()->intensity, 0.8f + 1e-5f);
  EXPECT_TRUE(at("/Canvas/夜色").activeSelf());
  EXPECT_FALSE(at("/Canvas/顶栏/时间条").getComponent<Timebar>()->istyrotite);
}

TEST_F(PracticeFieldTest, BoxesAppearAtTheirSecondsAndTheSpawnerGoesAfterTheLast) {
  play();
  removeMonsters();
  const std::vector<int> times = at("/宝箱生成器").getComponent<RandomBox>()->boxtimes;
  ASSERT_FALSE(times.empty());
  const std::size_t placed = roots("宝箱").size();
  for (std::size_t i = 0; i < times.size(); ++i) {
    while (Timebar::Currentduration < static_cast<float>(times[i]) - 0.5f) runFrames(30);
    runSeconds(0.5);
    EXPECT_EQ(roots("宝箱").size(), placed + i + 1) << "second " << times[i];
  }
  runFrames(2);
  EXPECT_EQ(scene().findPath("/宝箱生成器"), nullptr);
}

TEST_F(PracticeFieldTest, BrokenBoxesPayIntoTheWalletFileAndTheResultCountsUpToTheCoinsGained) {
  play();
  removeMonsters();  // the house must stand at victory for its reward
  auto& wallet = *at("/Canvas/顶栏/大厅金钱Text ").getComponent<货币>();
  std::vector<Ref<Entity>> broken;  // weak: a later box may take a freed box's address
  while (Timebar::Currentduration < 130.0f) {
    runFrames(30);
    for (Entity* box : roots("宝箱")) {
      auto* vitals = box->getComponent<怪物属性>();
      if (vitals->hp <= 0.0f) continue;  // breaking already
      vitals->hp = 0.0f;                 // as a prop's blast does (again, if its first frame came after)
      if (std::none_of(broken.begin(), broken.end(), [box](const Ref<Entity>& b) { return b == box; }))
        broken.emplace_back(box);
    }
  }
  runSeconds(3.0);
  EXPECT_EQ(broken.size(), 4u) << "the placed box and those of seconds 20, 60 and 120";
  EXPECT_TRUE(roots("宝箱").empty());
  EXPECT_GE(log.count("a"), 10u) << "the boxes dissolved";
  const int gained = 货币::Currency - 100;
  EXPECT_GE(gained, 4 * (20 + 20)) << "bounty and extra coins of every box";
  EXPECT_LE(gained, 4 * (20 + 40));
  EXPECT_GE(货币::Currency蓝宝石, 5 + 4 * 1);
  EXPECT_LE(货币::Currency蓝宝石, 5 + 4 * 3);
  EXPECT_EQ(saveText(SaveFile::k信息),
            "{\"存储币\":" + std::to_string(货币::Currency) + ",\"存储蓝宝石\":" + std::to_string(货币::Currency蓝宝石) + "}");

  while (!at("/Canvas/胜利").activeSelf()) runFrames(30);
  runSeconds(8.0);  // the house reward's countdown, then the result's count-up
  EXPECT_TRUE(at("/Canvas/胜利/面板/结算").activeSelf());
  EXPECT_GT(wallet.shown->currncy当局的币, gained) << "the house reward came on top";
  EXPECT_EQ(at("/Canvas/胜利/面板/结算/金币").getComponent<Text>()->text, "金币 +" + std::to_string(wallet.shown->currncy当局的币));
  EXPECT_EQ(saveText(SaveFile::k信息),
            "{\"存储币\":" + std::to_string(货币::Currency) + ",\"存储蓝宝石\":" + std::to_string(货币::Currency蓝宝石) + "}");
}

TEST_F(PracticeFieldTest, PauseFastForwardAndDropWorkUnderAFinger) {
  play();
  EXPECT_EQ(at("/Canvas/道具栏").getComponent<Goods>()->goods.size(), 1u);
  click("/Canvas/投放");
  runFrames(1);
  EXPECT_EQ(roots("道具载体").size(), 1u);
  EXPECT_EQ(at("/Canvas/道具栏/手榴弹/数量").getComponent<Text>()->text, "1");
  EXPECT_GT(at("/Canvas/准星").getComponent<RectTransform>()->scale.x, 1.0f) << "the reticle pulses";

  click("/Canvas/顶栏/快进");
  EXPECT_EQ(Time::scale(), 2.0f);
  EXPECT_EQ(at("/Canvas/顶栏/快进/倍速").getComponent<Text>()->text, "x2");
  click("/Canvas/顶栏/暂停");
  EXPECT_EQ(Time::scale(), 0.0f);
  ASSERT_TRUE(at("/Canvas/暂停面板").activeSelf());
  const float clock = Timebar::Currentduration;
  runSeconds(3.0);
  EXPECT_EQ(Timebar::Currentduration, clock) << "paused";
  click("/Canvas/暂停面板/面板/继续");
  EXPECT_EQ(Time::scale(), 2.0f);
  EXPECT_FALSE(at("/Canvas/暂停面板").activeSelf());

  runtime.pause(true);  // the window loses focus
  EXPECT_TRUE(at("/Canvas/暂停面板").activeSelf());
  runtime.pause(false);
  click("/Canvas/暂停面板/面板/返回大厅");
  runFrames(1);
  EXPECT_EQ(scene().name(), "大厅");
  EXPECT_EQ(Time::scale(), 1.0f);
}

TEST_F(PracticeFieldTest, AnEmptyBarTellsThePlayerToChooseItemsInTheLobbyUntilItHoldsOne) {
  auto hintShown = [&] {
    for (const UiElement& e : scene().system<UiSystem>().elements())
      if (e.entity->name == "空栏提示" && e.text) return e.text->text == "去大厅选择出战道具";
    return false;
  };
  struct Case {
    std::string what;
    std::string chosen;  // the chosen-items file; empty for none
    bool shown;
  };
  const std::vector<Case> cases = {
      {"a fresh player without a chosen-items file", "", true},
      {"an empty choice", R"({"goodsList":[]})", true},
      {"two grenades chosen", R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":2}]})", false},
  };
  // The zones are made from the practice field and carry the same bar; the practice field itself
  // brings its own items to an empty bar.
  for (const char* battle : {"C区", "B区", "A区", "S区", "无尽模式"}) {
    Storage::flush();  // the file is then not written again after its removal
    std::filesystem::remove(SaveFile::path(SaveFile::k选择物品信息));
    for (const Case& c : cases) {
      writeSave(SaveFile::k信息, R"({"存储币":100,"存储蓝宝石":5})");
      if (!c.chosen.empty()) writeSave(SaveFile::k选择物品信息, c.chosen);
      loadScene(battle);
      runFrames(2);
      EXPECT_EQ(hintShown(), c.shown) << battle << ": " << c.what;
    }
  }
}

TEST_F(PracticeFieldTest, AnItemUsedUpIsGreyedAndADropOrAPickOfItSaysSoAndCreatesNothing) {
  auto toast = [&] { return at("/Canvas/提示消息").getComponent<ToastBoard>()->shown(); };
  auto greyed = [&](const char* slot) {
    const glm::vec4 usedUp = at("/Canvas/道具栏").getComponent<UsedUpSlots>()->usedUpColor;
    return at(std::string("/Canvas/道具栏/") + slot).getComponent<Image>()->color == usedUp;
  };
  auto press = [&](const std::string& path) {
    click(path);
    runFrames(1);
  };
  // The zones are made from the practice field and carry the same bar and toasts.
  for (const char* battle : {"训练场", "C区", "B区", "A区", "S区", "无尽模式"}) {
    SCOPED_TRACE(battle);
    log.clear();
    writeSave(SaveFile::k信息, R"({"存储币":100,"存储蓝宝石":5})");
    writeSave(SaveFile::k选择物品信息, R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":1},{"goodsName":"地雷","goodsValue":1}]})");
    loadScene(battle);
    runFrames(1);
    Entity& usedUpHint = at("/Canvas/道具栏/用完提示");
    press("/Canvas/投放");
    ASSERT_EQ(roots("道具载体").size(), 1u);
    EXPECT_EQ(toast(), "");
    EXPECT_TRUE(greyed("手榴弹"));
    EXPECT_FALSE(greyed("地雷"));
    EXPECT_FALSE(usedUpHint.activeSelf()) << "a mine is left";

    press("/Canvas/投放");  // no grenade left
    EXPECT_EQ(roots("道具载体").size(), 1u);
    EXPECT_EQ(log.count("钱不够"), 1u);
    EXPECT_EQ(toast(), "手榴弹 用完了");
    runSeconds(3.0);
    EXPECT_EQ(toast(), "") << "the toast goes";

    press("/Canvas/道具栏/地雷");
    EXPECT_EQ(toast(), "") << "a pick of an item that is there needs no words";
    press("/Canvas/投放");
    EXPECT_EQ(roots("道具载体").size(), 2u);
    EXPECT_TRUE(greyed("地雷"));
    EXPECT_TRUE(usedUpHint.activeSelf());
    EXPECT_FALSE(at("/Canvas/道具栏/空栏提示").activeSelf());

    press("/Canvas/道具栏/手榴弹");
    EXPECT_EQ(toast(), "手榴弹 用完了");
    EXPECT_TRUE(at("/Canvas/道具栏/手榴弹/选中").activeSelf()) << "the pick itself still happens";
    press("/Canvas/投放");
    EXPECT_EQ(roots("道具载体").size(), 2u);
  }
}

TEST_F(PracticeFieldTest, ADropFromAnEmptyBarCreatesNothingAndSaysSo) {
  writeSave(SaveFile::k选择物品信息, R"({"goodsList":[]})");
  loadScene("C区");  // the practice field fills an empty bar with its own items
  runFrames(1);
  click("/Canvas/投放");
  runFrames(1);
  EXPECT_TRUE(roots("道具载体").empty());
  EXPECT_EQ(at("/Canvas/提示消息").getComponent<ToastBoard>()->shown(), "没有出战道具");
  EXPECT_FALSE(at("/Canvas/道具栏/用完提示").activeSelf()) << "no slot is used up";
}

TEST_F(PracticeFieldTest, GrenadesDroppedOnACrystalShowItsHealthThenBreakIt) {
  play(R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":3}]})");
  for (const char* quiet : {"怪物难度", "恢复晶石生成器"})
    for (Entity* e : roots(quiet)) scene().destroy(*e);
  Ref<Entity> crystal(&at("/大恢复晶石"));
  auto& vitals = *crystal->getComponent<怪物属性>();
  const float full = vitals.hp;
  Random恢复晶石::value晶石 = 1;  // as if the spawner had counted it
  // The view moved so that the drop falls on the crystal, as the stick moves it.
  PlayerAttacks& placement = *scene().findPath("/摄像机")->getComponentInChildren<PlayerAttacks>();
  Transform& rig = at("/摄像机").transform();
  const glm::vec3 offset = crystal->transform().position() - placement.entity().transform().position();
  rig.setPosition(rig.position() + glm::vec3(offset.x, 0.0f, offset.z));
  auto dropAndWait = [&] {
    click("/Canvas/投放");
    runSeconds(5.0);  // the fall, then the fuse
  };
  dropAndWait();
  ASSERT_TRUE(crystal);
  EXPECT_LT(vitals.hp, full);
  EXPECT_GT(vitals.hp, 0.0f) << "a big crystal takes more than one grenade";
  EXPECT_TRUE(at("/大恢复晶石/标识/血条").activeSelf()) << "its health bar shows once hit";
  EXPECT_EQ(Random恢复晶石::value晶石, 1);

  dropAndWait();
  EXPECT_FALSE(crystal) << "broken and gone";
  EXPECT_EQ(Random恢复晶石::value晶石, 0) << "it left the field";
  EXPECT_EQ(at("/Canvas/道具栏/手榴弹/数量").getComponent<Text>()->text, "1");
}

TEST_F(PracticeFieldTest, TheAvatarWalkingIntoTheBoxPushesItAway) {
  play();
  Entity& box = *roots("宝箱").front();
  Entity& avatar = at("/摄像机/Player");
  runSeconds(1.0);  // the box settles on the ground
  const glm::vec3 rest = box.transform().position();
  ASSERT_LT(avatar.transform().position().x, rest.x);
  ASSERT_LT(avatar.transform().position().z, rest.z - 2.0f);
  // The rig walks right until the avatar is in line with the box, then up the field into it.
  Input::keyDown(Key::D);
  while (avatar.transform().position().x < rest.x) runFrames(1, Time::kFixedStep);
  Input::keyUp(Key::D);
  Input::keyDown(Key::W);
  for (int i = 0; i < 200 && glm::distance(box.transform().position(), rest) < 0.05f; ++i) runFrames(1, Time::kFixedStep);
  Input::keyUp(Key::W);
  EXPECT_GT(box.transform().position().z, rest.z + 0.05f) << "pushed up the field, away from the avatar";
}

TEST_F(PracticeFieldTest, LeavingFromTheVictoryScreenGivesBackNormalSpeed) {
  play();
  removeMonsters();
  click("/Canvas/顶栏/快进");
  while (!at("/Canvas/胜利").activeSelf()) runFrames(30);
  runSeconds(6.0);  // at double speed the house reward is done sooner
  ASSERT_TRUE(at("/Canvas/胜利/面板/结算").activeSelf());
  click("/Canvas/胜利/面板/返回大厅");
  runFrames(1);
  EXPECT_EQ(scene().name(), "大厅");
  EXPECT_EQ(Time::scale(), 1.0f);
}

// The run a player's script or a benchmark makes: zone-defence --headless --scene 训练场
// --seconds 370, with a script that waits for the victory screen and its way back to the lobby.
TEST(PracticeFieldRun, ASixMinuteHeadlessBattleEndsInVictory) {
  TempDataDir data;
  LogCapture log;
  const std::string script = data.path() + "/play.txt";
  std::ofstream(script) << "waitfor /Canvas/胜利 370\nwaitfor 胜利/面板/返回大厅 10\n";
  std::string error;
  const auto cl = parseCommandLine(
      {"--headless", "--scene", "训练场", "--seconds", "370", "--data-dir", data.path(), "--script", script}, error);
  ASSERT_TRUE(cl) << error;
  auto setup = setUpGame(*cl, error);
  ASSERT_TRUE(setup) << error;
  std::ostringstream out, err;
  EXPECT_EQ(runHeadless(*cl, *setup, out, err), 0) << err.str();
  EXPECT_EQ(err.str(), "");
  // The field stops under the results: play time ends with the victory, the run's frames go on.
  EXPECT_THAT(out.str(), ::testing::HasSubstr("headless: scene 训练场, 22200 frames, 366.00 simulated seconds"));
  Time::setScale(1.0f);
}

}  // namespace
}  // namespace zd::test
