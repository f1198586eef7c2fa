// Lobby start-up: owned tiles shown, the inventory brought into line with them and saved, the
// chosen-items bar rebuilt from its file; zone entries opened by coins and progress.

#include <gtest/gtest.h>

#include "game/economy/zone_unlock.h"
#include "tests/game/economy/lobby_fixture.h"

namespace zd::test {
namespace {

// Runs the lobby's start-up against prepared save files and checks the tiles, the inventory and
// the chosen-items bar that result. Save files are written first, then the lobby is built, and the
// first frame does the reconciling, so anything start-up reads has to be in place before that
// frame. Results are checked both in the live objects and in the text written back to disk. The
// zone test stands apart: it calls the unlock method directly with chosen coins and progress.
const std::vector<TileSpec> kTiles = {{"手榴弹"}, {"地雷"}, {"导弹"}, {"鞭炮"}};

TEST_F(LobbyTest, StartUpBringsTheInventoryIntoLineWithTheOwnedTiles) {
  struct Case {
    const char* what;
    std::string inventoryFile;            // "" : no file, the scene record below is used
    std::vector<GoodsClass> sceneRecord;  // the store's inventory in the scene
    std::vector<std::string> starters;    // tiles the scene lists as owned
    std::vector<int> starterValues;       // Value set on those tiles
    // Compared as exact text, so the order of the entries and the absence of leftovers are checked
    // along with the counts.
    std::string savedInventory;
    // Only the tiles named here are checked, so an empty list says nothing about which ones are
    // visible.
    std::vector<std::string> shown;  // tiles active after start-up
  };
  // The cases cover who wins a disagreement. An entry without a tile, such as 旧道具, is dropped.
  // Starters missing from the file are appended with their tile's Value, 2 and 7. Starters already
  // in the file keep the file's counts even though their tiles say 0.
  const std::vector<Case> cases = {
      {"equal counts: counts written, file rewritten unchanged",
       R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":5},{"goodsName":"地雷","goodsValue":3}]})",
       {},
       {},
       {},
       R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":5},{"goodsName":"地雷","goodsValue":3}]})",
       {"手榴弹", "地雷"}},
      {"starters appended to an empty inventory",
       R"({"goodsList":[]})",
       {},
       {"导弹", "鞭炮"},
       {2, 7},
       R"({"goodsList":[{"goodsName":"导弹","goodsValue":2},{"goodsName":"鞭炮","goodsValue":7}]})",
       {}},
      {"stale entry removed: three entries, two tiles",
       R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":5},{"goodsName":"旧道具","goodsValue":9},{"goodsName":"地雷","goodsValue":3}]})",
       {},
       {},
       {},
       R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":5},{"goodsName":"地雷","goodsValue":3}]})",
       {"手榴弹", "地雷"}},
      {"later visit: the starters are in the inventory already",
       R"({"goodsList":[{"goodsName":"导弹","goodsValue":2},{"goodsName":"鞭炮","goodsValue":7}]})",
       {},
       {"导弹", "鞭炮"},
       {0, 0},
       R"({"goodsList":[{"goodsName":"导弹","goodsValue":2},{"goodsName":"鞭炮","goodsValue":7}]})",
       {"导弹", "鞭炮"}},
      {"first start: the scene's inventory record",
       "",
       {{"手榴弹", 5}, {"鞭炮", 5}},
       {},
       {},
       R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":5},{"goodsName":"鞭炮","goodsValue":5}]})",
       {"手榴弹", "鞭炮"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own save directory for the length of the loop body, so a file written by
    // one case cannot feed the next.
    TempDataDir fresh;
    // An empty string means the file is absent, which differs from a file holding an empty list:
    // only the absent file brings in the scene record.
    if (!c.inventoryFile.empty()) writeSave(SaveFile::k物品信息, c.inventoryFile);
    buildLobby(kTiles, c.sceneRecord, c.starters);
    // Set between building and the first frame, because start-up copies these values into the
    // inventory.
    for (std::size_t i = 0; i < c.starters.size(); ++i) tile(c.starters[i])->Value = c.starterValues[i];
    runFrames(1);

    EXPECT_EQ(saveText(SaveFile::k物品信息), c.savedInventory);
    for (const std::string& name : c.shown) EXPECT_TRUE(tile(name)->entity().activeSelf()) << name;
    // The store, the tile's Value and the tile's text must agree for every entry that survived.
    for (const GoodsClass& entry : store->goods.goodsList) {
      EXPECT_EQ(tile(entry.goodsName)->Value, entry.goodsValue) << entry.goodsName;
      EXPECT_EQ(tileText(entry.goodsName), std::to_string(entry.goodsValue)) << entry.goodsName;
    }
    // Hidden tiles are collected too, so all four are listed however few are owned.
    EXPECT_EQ(init->AllpriceValues.size(), kTiles.size());
  }
}

TEST_F(LobbyTest, ChosenItemsComeBackWithTheirFileCountsOnlyForOwnedTiles) {
  writeSave(SaveFile::k物品信息,
            R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":5},{"goodsName":"地雷","goodsValue":3}]})");
  // 地雷 is owned with 3 but chosen with 2, so the bar's count shows which file it came from. 导弹 is
  // chosen but not in the inventory.
  writeSave(SaveFile::k选择物品信息,
            R"({"goodsList":[{"goodsName":"地雷","goodsValue":2},{"goodsName":"导弹","goodsValue":4}]})");
  buildLobby(kTiles);
  runFrames(2);

  ASSERT_EQ(barNames(), std::vector<std::string>{"地雷"});  // 导弹 is not owned: no slot
  EXPECT_EQ(bar->goodsList[0]->goodsValue, 2);
  // The slot takes its picture from the tile's Image, which the fixture names after the tile.
  EXPECT_EQ(bar->goodsList[0]->image, "icon-地雷");
  ASSERT_EQ(bar->goods.size(), 1u);
  EXPECT_EQ(bar->goods[0]->name, "地雷");
  // The lobby never preselects a slot.
  EXPECT_FALSE(bar->go);
  EXPECT_FALSE(bar->goods[0]->transform().child(1)->activeSelf());
}

TEST_F(LobbyTest, AChosenStarterGetsOneSlotOnEveryVisit) {
  writeSave(SaveFile::k物品信息, R"({"goodsList":[{"goodsName":"导弹","goodsValue":2}]})");
  writeSave(SaveFile::k选择物品信息, R"({"goodsList":[{"goodsName":"导弹","goodsValue":2}]})");
  // The starter is named by the scene, the inventory and the chosen-items file at once, yet must
  // give one slot. The second visit reads what the first left on disk, so a duplicate saved then
  // would show up here.
  for (int visit = 0; visit < 2; ++visit) {
    buildLobby(kTiles, {}, {"导弹"});
    runFrames(1);
    runtime.pause(true);
    EXPECT_EQ(barNames(), std::vector<std::string>{"导弹"}) << "visit " << visit;
    EXPECT_EQ(init->priceValues.size(), 1u);
  }
  EXPECT_EQ(saveText(SaveFile::k选择物品信息), R"({"goodsList":[{"goodsName":"导弹","goodsValue":2}]})");
}

TEST_F(LobbyTest, AMissingChosenItemsFileIsCreatedFromTheBarsSceneList) {
  // No save file exists. The inventory comes from the scene record, but owning 手榴弹 does not put it
  // in the bar, so the new file holds an empty list.
  buildLobby(kTiles, {{"手榴弹", 5}});
  runFrames(1);
  EXPECT_EQ(saveText(SaveFile::k选择物品信息), R"({"goodsList":[]})");
  EXPECT_TRUE(bar->goods.empty());
}

TEST_F(LobbyTest, Up关卡OpensTheZonesThatCoinsAndProgressAllow) {
  struct Case {
    int coins;
    bool bossBeaten;
    bool c, b, a;
  };
  // Values sit on both sides of each threshold. Zone C opens from 0 coins, B from 10000, and A
  // from 100000 but only with the boss beaten: 99999 with the boss or 100000 without it leaves A
  // shut.
  const std::vector<Case> cases = {
      {-1, true, false, false, false},   {0, false, true, false, false},     {9999, true, true, false, false},
      {10000, false, true, true, false}, {100000, false, true, true, false}, {99999, true, true, true, false},
      {100000, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.coins << " coins, boss beaten " << c.bossBeaten);
    Scene& s = newScene(kLobby);
    SaveSystem& st = makeStore(s);
    st.allocation.isB_boos = c.bossBeaten;
    auto& zones = s.createEntity("关卡").addComponent<Initial关卡>();
    zones.savesystem = &st;
    // The entries start inactive, so an active one afterwards was opened by the call. The pairs
    // hold pointers to the component's own references, which lets one loop fill all four.
    for (auto [ref, name] : {std::pair{&zones.c, "C区"}, {&zones.b, "B区"}, {&zones.a, "A区"}, {&zones.s, "S区"}}) {
      Entity& entry = s.createEntity(name);
      entry.setActive(false);
      *ref = &entry;
    }
    货币::Currency = c.coins;
    zones.Up关卡();
    EXPECT_EQ(zones.c->activeSelf(), c.c);
    EXPECT_EQ(zones.b->activeSelf(), c.b);
    EXPECT_EQ(zones.a->activeSelf(), c.a);
    // Zone S stays closed in each case, even with the coins and progress that open A.
    EXPECT_FALSE(zones.s->activeSelf());
  }
}

}  // namespace
}  // namespace zd::test
