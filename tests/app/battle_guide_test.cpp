// The guided first battle of the training ground and the results' way to the next zone, played
// through the shipped scenes' screens: a new player's first 开始游戏 reaches the guide and a
// returning one's opens the zone list; each hint goes once it is done; 跳过 and the guide's free
// items leave the saves as they were; 下一区 shows only when the next zone is open and leads there
// with the items left.

#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/battle/battle_guide.h"
#include "game/battle/crystal_spawner.h"
#include "game/field/battle_clock.h"
#include "game/field/player_attacks.h"
#include "game/game_types.h"
#include "game/item_bar/item_bar.h"
#include "tests/game/persistence/save_fixture.h"

namespace zd::test {
namespace {

constexpr const char* kGuide = "/Canvas/新手引导";

class BattleGuideTest : public GameSceneTest {
 protected:
  BattleGuideTest() {
    registerGameTypes();
    Random恢复晶石::value晶石 = 0;
  }
  ~BattleGuideTest() override { Time::setScale(1.0f); }

  glm::vec2 centreOf(const std::string& path) {
    const UiFrame frame = at(path).getComponent<RectTransform>()->frame();
    return frame.toScreenPoint(frame.local.centre());
  }
  // A tap, and the frame that handles it.
  void click(const std::string& path) {
    SceneTest::click(path);
    runFrames(1);
  }
  // A fresh profile: every save file gone.
  void clearSaves() {
    Storage::flush();
    for (std::string_view literal : SaveFile::kAll) std::filesystem::remove(SaveFile::path(literal));
  }
  BattleGuide& guide() { return *at(kGuide).getComponent<BattleGuide>(); }
  std::string hint() { return textOf(std::string(kGuide) + "/提示/文字"); }
  void quietField() {
    for (Entity* root : scene().roots())
      if (root->name == "怪物难度" || root->name == "恢复晶石生成器" || root->name == "宝箱生成器") scene().destroy(*root);
    runFrames(1);
  }
  // The view moved so that the next drop falls on `object`, as the stick moves it.
  void aimAt(Entity& object) {
    PlayerAttacks& placement = *at("/摄像机").getComponentInChildren<PlayerAttacks>();
    Transform& rig = at("/摄像机").transform();
    const glm::vec3 offset = object.transform().position() - placement.entity().transform().position();
    rig.setPosition(rig.position() + glm::vec3(offset.x, 0.0f, offset.z));
  }
  void startInLobby(const std::string& chosen) {
    writeSave(SaveFile::k选择物品信息, chosen);
    loadScene("大厅");
    runFrames(1);
    click("/Canvas/开始游戏");
    runFrames(1);
  }
};

TEST_F(BattleGuideTest, ANewPlayersFirstStartGoesToTheGuideAndEveryOtherStartOpensTheZoneList) {
  struct Case {
    const char* who;
    const char* records;  // the battle records file, or "" for none
    const char* chosen;
    bool guided;
  };
  const Case cases[] = {
      {"a new player with nothing chosen", "", R"({"goodsList":[]})", true},
      {"a new player with an item on the bar", "", R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":1}]})", false},
      {"a player with a zone's best", R"({"zones":[{"zone":"C区","stars":2,"seconds":360}]})", R"({"goodsList":[]})", false},
      {"damaged records read as none", "{not json", R"({"goodsList":[]})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    clearSaves();
    if (*c.records) writeSave(SaveFile::k战绩信息, c.records);
    startInLobby(c.chosen);
    EXPECT_EQ(scene().name(), c.guided ? "训练场" : "大厅");
    if (!c.guided) {
      EXPECT_TRUE(shown("/Canvas/关卡"));
      continue;
    }
    EXPECT_TRUE(shown(std::string(kGuide) + "/提示"));
    EXPECT_TRUE(shown(std::string(kGuide) + "/跳过"));
    EXPECT_EQ(at("/Canvas/道具栏").getComponent<Goods>()->goods.size(), 3u) << "the guide brings its own items";
    // The next start, back in the lobby, goes straight on.
    loadScene("大厅");
    runFrames(1);
    click("/Canvas/开始游戏");
    runFrames(1);
    EXPECT_EQ(scene().name(), "大厅");
    EXPECT_TRUE(shown("/Canvas/关卡"));
  }
}

TEST_F(BattleGuideTest, EachHintGoesOnceItIsDoneAndTheLastLeadsBackToTheLobby) {
  startInLobby(R"({"goodsList":[]})");
  ASSERT_EQ(scene().name(), "训练场");
  runFrames(1);
  quietField();
  using Step = BattleGuide::Step;
  EXPECT_EQ(guide().step(), Step::MoveView);
  EXPECT_EQ(hint(), BattleGuide::textOf(Step::MoveView));
  EXPECT_TRUE(shown(std::string(kGuide) + "/指示")) << "the arrow points at the stick";

  click("/Canvas/投放");  // done before its hint: dismissed once that hint comes
  runSeconds(1.0);
  EXPECT_EQ(guide().step(), Step::MoveView) << "the hints come in order";

  UiSystem& ui = scene().system<UiSystem>();
  const glm::vec2 stick = centreOf("/Canvas/摇杆");
  ui.pointerDown(0, stick);
  ui.pointerMove(0, stick + glm::vec2(80.0f, 0.0f));
  runSeconds(1.5);
  ui.pointerUp(0, stick + glm::vec2(80.0f, 0.0f));
  runFrames(1);
  EXPECT_EQ(guide().step(), Step::PickItem);
  EXPECT_EQ(hint(), BattleGuide::textOf(Step::PickItem));

  click("/Canvas/道具栏/导弹");
  runFrames(1);
  EXPECT_EQ(guide().step(), Step::BreakBox) << "the drop was made already";
  EXPECT_TRUE(shown(std::string(kGuide) + "/物体指示")) << "the arrow floats over a box";
  EXPECT_FALSE(shown(std::string(kGuide) + "/指示"));

  aimAt(at("/宝箱"));
  click("/Canvas/投放");
  runSeconds(5.0);
  EXPECT_EQ(guide().step(), Step::BreakCrystal);
  EXPECT_EQ(hint(), BattleGuide::textOf(Step::BreakCrystal));

  aimAt(at("/恢复晶石"));
  click("/Canvas/投放");
  runSeconds(5.0);
  EXPECT_EQ(scene().findPath("/恢复晶石"), nullptr) << "the crystal broke";
  EXPECT_EQ(guide().step(), Step::Done);
  EXPECT_EQ(hint(), BattleGuide::textOf(Step::Done));
  EXPECT_FALSE(shown(std::string(kGuide) + "/跳过"));
  EXPECT_FALSE(shown(std::string(kGuide) + "/物体指示"));
  click(std::string(kGuide) + "/完成");
  runFrames(1);
  EXPECT_EQ(scene().name(), "大厅");
}

TEST_F(BattleGuideTest, SkippingAndTheItemsUsedInTheGuideLeaveTheSavesAsTheyWere) {
  for (const char* chosen : {R"({"goodsList":[]})", R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":2}]})"}) {
    SCOPED_TRACE(chosen);
    clearSaves();
    writeSave(SaveFile::k信息, R"({"存储币":100,"存储蓝宝石":5})");
    writeSave(SaveFile::k物品信息, R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":2}]})");
    writeSave(SaveFile::k选择物品信息, chosen);
    loadScene("训练场");
    runFrames(2);
    quietField();
    click("/Canvas/投放");
    runFrames(1);
    runtime.pause(true);  // the pause save writes the bar in a zone
    runtime.pause(false);
    click("/Canvas/暂停面板/面板/继续");
    click(std::string(kGuide) + "/跳过");
    runFrames(1);
    EXPECT_EQ(scene().name(), "大厅");
    EXPECT_EQ(saveText(SaveFile::k选择物品信息), chosen);
    EXPECT_EQ(saveText(SaveFile::k物品信息), R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":2}]})");
    EXPECT_EQ(saveText(SaveFile::k信息), R"({"存储币":100,"存储蓝宝石":5})");
  }
}

TEST_F(BattleGuideTest, NextZoneShowsWhenTheNextZoneIsOpenAndStartsItWithTheItemsLeft) {
  struct Case {
    const char* zone;
    const char* wallet;
    const char* next;  // "" when 下一区 must not show
  };
  const Case cases[] = {
      {"C区", R"({"存储币":0,"存储蓝宝石":0})", ""},
      {"C区", R"({"存储币":10000,"存储蓝宝石":0})", "B区"},
      {"S区", R"({"存储币":200000,"存储蓝宝石":0})", ""},
      {"训练场", R"({"存储币":10000,"存储蓝宝石":0})", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.wallet);
    clearSaves();
    writeSave(SaveFile::k信息, c.wallet);
    const std::string bar = R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":3}]})";
    writeSave(SaveFile::k选择物品信息, bar);
    writeSave(SaveFile::k物品信息, bar);
    loadScene(c.zone);
    runFrames(1);
    click("/Canvas/投放");
    Timebar::Currentduration = Timebar::kVictorySecond - 1.0f;
    runSeconds(1.5);
    ASSERT_TRUE(shown("/Canvas/胜利"));
    EXPECT_EQ(shown("/Canvas/胜利/面板/下一区"), *c.next != '\0');
    if (!*c.next) continue;
    click("/Canvas/胜利/面板/下一区");
    runFrames(2);
    EXPECT_EQ(scene().name(), c.next);
    EXPECT_EQ(Time::scale(), 1.0f);
    EXPECT_EQ(textOf("/Canvas/道具栏/手榴弹/数量"), "2") << "the items left";
  }
}

}  // namespace
}  // namespace zd::test
