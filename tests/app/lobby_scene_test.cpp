// The lobby scene as a player meets it: its tiles and templates, and clicks on its controls
// through the UI dispatch.

#include "game/monsters/spawn_director.h"
#include "tests/app/lobby_scene_fixture.h"

namespace zd::test {
namespace {

// Tests start from the fixture's freshly loaded lobby, click controls by their scene path, and
// check entities, the 货币 statics and the JSON in the save files. Amounts are assigned directly to
// the statics, and frames are run where a label, a panel or a scene change needs them. The order
// of kItems ties the tests together: the tile panel must match it exactly, and the shop offers the
// first three items in it that the player does not own.
TEST_F(LobbySceneTest, EveryItemHasATileNamedLikeItsBattleTemplate) {
  std::vector<std::string> names;
  for (Entity* t : at("/Canvas/道具面板/道具格").transform().children()) {
    const PriceValue* price = t->getComponent<PriceValue>();
    // Stops the test here, because the checks below go through both pointers.
    ASSERT_TRUE(price && price->goods) << t->name;
    EXPECT_EQ(price->goods->name, t->name);
    EXPECT_FALSE(t->getComponent<Image>()->sprite.empty()) << t->name;
    EXPECT_GT(price->Currency蓝宝石, 0) << t->name;
    EXPECT_GT(price->currency, 0) << t->name;
    names.push_back(t->name);
  }
  EXPECT_EQ(names, kItems);
}

TEST_F(LobbySceneTest, ANewPlayerOwnsTheStartersAndIsOfferedTheFirstThreeOthers) {
  for (const std::string& name : kItems) {
    const bool starter = name == "手榴弹" || name == "鞭炮" || name == "地雷";
    // Every item has a tile from the start; owning it is what makes the tile active.
    EXPECT_EQ(tile(name).activeSelf(), starter) << name;
  }
  EXPECT_EQ(tile("手榴弹").getComponentInChildren<Text>(true)->text, "5");
  EXPECT_EQ(tile("地雷").getComponentInChildren<Text>(true)->text, "3");
  EXPECT_TRUE(bar().goods.empty());
  // The shop lays out its offers when it is first shown, after the lobby start-up.
  click("/Canvas/商店按钮");
  runFrames(1);
  // kItems begins 手榴弹, 导弹, 地雷, 剧烈燃烧弹, 鞭炮, 油桶; leaving out the three starters gives these offers.
  EXPECT_EQ(offers(), (std::vector<std::string>{"导弹", "剧烈燃烧弹", "油桶"}));
  EXPECT_EQ(textOf("/Canvas/顶栏/财富等级"), "财富等级：<color=#805623>不如青铜</color>");
}

TEST_F(LobbySceneTest, BuyingChoosingAndRemovingAnItemByClicks) {
  click(tile("手榴弹"));
  ASSERT_TRUE(at("/Canvas/购买").activeSelf());
  EXPECT_EQ(textOf("/Canvas/购买/名字"), "手榴弹");
  EXPECT_EQ(textOf("/Canvas/购买/数量"), "数量：1");
  EXPECT_EQ(textOf("/Canvas/购买/价格"), "价格：20");

  click("/Canvas/购买/选择");
  ASSERT_EQ(bar().goods.size(), 1u);
  // The chosen entry carries the whole owned stack of 5, not a single piece.
  EXPECT_EQ(saveText(SaveFile::k选择物品信息), R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":5}]})");

  货币::Currency = 100;
  click("/Canvas/购买/确认");
  runFrames(2);
  // One grenade at 20 coins: 100 - 20 = 80. The label, the save file and the wealth level must all
  // follow.
  EXPECT_EQ(货币::Currency, 80);
  // The space at the end of the path is part of the entity's name.
  EXPECT_EQ(textOf("/Canvas/顶栏/大厅金钱Text "), ":80");
  EXPECT_EQ(saveText(SaveFile::k信息), R"({"存储币":80,"存储蓝宝石":0})");
  EXPECT_EQ(textOf("/Canvas/顶栏/财富等级"), "财富等级：<color=#805623>低级青铜</color>");
  Entity& slot = *bar().goods[0];
  // The item was chosen with 5 in stock, so a purchase has to update the slot in the bar as well:
  // 5 + 1 = 6.
  EXPECT_EQ(slot.getComponentInChildren<Text>(true)->text, "6");

  click(at(slot.path() + "/移除"));
  runFrames(1);
  EXPECT_TRUE(bar().goods.empty());
  // Both the goods list and the slot entities must be emptied. `slot` refers to the removed
  // entity, so it is not used after the click.
  EXPECT_EQ(bar().entity().transform().childCount(), 0u);
  EXPECT_EQ(saveText(SaveFile::k选择物品信息), R"({"goodsList":[]})");

  click("/Canvas/购买/关闭");
  EXPECT_FALSE(at("/Canvas/购买").activeSelf());
  click(tile("地雷"));
  click("/Canvas/商店按钮");  // switching panels closes the dialog too
  EXPECT_FALSE(at("/Canvas/购买").activeSelf());
}

TEST_F(LobbySceneTest, TheShopUnlocksAnOfferForSapphires) {
  click("/Canvas/商店按钮");
  runFrames(1);
  ASSERT_TRUE(at("/Canvas/商店").activeSelf());
  EXPECT_FALSE(at("/Canvas/道具面板").activeSelf());
  // Exactly the price, so the unlock must accept an equal amount and leave 0.
  货币::Currency蓝宝石 = 30;  // the missile's unlock price
  Entity* offer = at("/Canvas/商店").getComponent<PropPurchase>()->offerAt(0);
  ASSERT_TRUE(offer);
  click(*offer);
  runFrames(1);
  EXPECT_EQ(货币::Currency蓝宝石, 0);
  EXPECT_TRUE(tile("导弹").activeSelf());
  // The two remaining offers move up and the next item not owned, 自爆弹, fills the third place.
  EXPECT_EQ(offers(), (std::vector<std::string>{"剧烈燃烧弹", "油桶", "自爆弹"}));
  // Unlocking makes the item owned with a stock of 0; pieces are bought separately with coins.
  EXPECT_THAT(*saveText(SaveFile::k物品信息), ::testing::HasSubstr(R"({"goodsName":"导弹","goodsValue":0})"));
}

TEST_F(LobbySceneTest, StartOpensTheZonesWhichRefuseAnEmptyBarAndLeadInWithAChosenItem) {
  click("/Canvas/开始游戏");
  ASSERT_TRUE(at("/Canvas/关卡").activeSelf());
  EXPECT_FALSE(at("/Canvas/道具面板").activeSelf());
  EXPECT_TRUE(at("/Canvas/关卡/C区").activeSelf());
  EXPECT_FALSE(at("/Canvas/关卡/B区").activeSelf());
  EXPECT_TRUE(at("/Canvas/关卡/无尽模式").activeSelf());
  EXPECT_TRUE(at("/Canvas/关卡/训练场").activeSelf());

  // Nothing chosen for battle: the zone says so and points at the bar, for a few seconds.
  for (const char* zone : {"/Canvas/关卡/C区", "/Canvas/关卡/无尽模式"}) {
    click(zone);
    runFrames(2);
    // A refused zone leaves the lobby loaded.
    EXPECT_EQ(scene().name(), "大厅") << zone;
    EXPECT_THAT(textOf("/Canvas/提示消息/消息框/文字"), ::testing::HasSubstr("出战道具是空的")) << zone;
    EXPECT_TRUE(at("/Canvas/出战道具指引").activeSelf()) << zone;
  }
  runSeconds(3.5);
  EXPECT_FALSE(at("/Canvas/出战道具指引").activeSelf());

  // The item tiles are hidden while the zone list is open, so the item panel has to come back
  // before one can be clicked.
  click("/Canvas/道具按钮");
  click(tile("手榴弹"));
  click("/Canvas/购买/选择");
  click("/Canvas/购买/关闭");
  click("/Canvas/开始游戏");
  click("/Canvas/关卡/C区");
  // The new scene is in place only after a frame has run.
  runFrames(1);
  EXPECT_EQ(scene().name(), "C区");
  EXPECT_FALSE(log.contains("unknown scene"));
}

// The bar is left empty here, which C区 and 无尽模式 refuse.
TEST_F(LobbySceneTest, TheTrainingGroundNeedsNoChosenItems) {
  click("/Canvas/开始游戏");
  click("/Canvas/关卡/训练场");
  runFrames(1);
  EXPECT_EQ(scene().name(), "训练场");
}

TEST_F(LobbySceneTest, TheMuteToggleLowersTheMasterLevelAndIsSaved) {
  EXPECT_EQ(textOf("/Canvas/顶栏/音效/静音"), "静音");
  click("/Canvas/顶栏/音效");
  EXPECT_TRUE(at("/Canvas/顶栏/音效").getComponent<Toggle>()->isOn());
  EXPECT_EQ(textOf("/Canvas/顶栏/音效/静音"), "已静音") << "the label says the state";
  // Starts at a value other than the expected one, so a read that wrote nothing would fail the
  // check.
  float dB = 0.0f;
  AudioMixer::main().getFloat(AudioMixer::kMasterParameter, dB);
  EXPECT_FLOAT_EQ(dB, -40.0f);
  // In the saved settings isaudio is true when the sound is muted.
  EXPECT_EQ(saveText(SaveFile::k配置信息), R"({"isB_boos":false,"isaudio":true,"advertisementValue":10})");
}

TEST_F(LobbySceneTest, TheDioramasMonstersStandIdleAndLeaveCountsAndCoinsAlone) {
  // Taken with the lobby's monsters already standing, as the figure to compare with after they are
  // destroyed.
  const int live = 怪物难度::enemyvalue;
  Entity& brute = at("/场景/蛮兵1");
  const glm::vec3 where = brute.transform().position();
  runSeconds(3.0);
  // Compared exactly: three seconds of frames must not move the monster at all.
  EXPECT_EQ(brute.transform().position(), where);
  loadScene("大厅");  // leaving the lobby destroys them
  runFrames(1);
  EXPECT_EQ(怪物难度::enemyvalue, live);
  // Destroying the monsters with their scene must not pay out coins as a kill would.
  EXPECT_EQ(货币::Currency, 0);
}

}  // namespace
}  // namespace zd::test
