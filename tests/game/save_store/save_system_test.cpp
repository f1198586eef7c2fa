// The save store: creation-time load, first files, the daily reset, the pause save, the chosen
// items and the recovery from damaged files.

#include <gtest/gtest.h>

#include "engine/ui/toggle.h"
#include "game/persistence/chest_countdown.h"
#include "tests/game/persistence/save_fixture.h"

namespace zd {
namespace {

using test::record;
using test::saveExists;
using test::saveText;
using test::writeSave;

// The count 4 and the first flag's true both differ from a fresh record's 10 and false, so a kept
// setting, a reset count and a whole new record can be told apart.
constexpr const char* kSettings = R"({"isB_boos":true,"isaudio":true,"advertisementValue":4})";

class SaveStoreTest : public test::GameSceneTest {
 protected:
  // The lobby's store with a chest, a bar holding one grenade and a starter inventory.
  SaveSystem& lobbyStore(Scene& s) {
    chest = &s.createEntity("宝箱").addComponent<ChestCountdown>();
    // Three here against five in the inventory below, so a saved list shows by its count which of
    // the two it came from.
    bar = &makeBar(s, {record(grenade, 3)});
    // The lambda fills the store before its creation-time load, since the first files already hold
    // these values; chest and bar must therefore exist by now.
    return makeStore(s, [&](SaveSystem& store) {
      store.goods.goodsList = {{"手雷", 5}};
      store.allocation = Allocation(true);
      store.choicegoods = bar;
      store.chest = chest;
    });
  }

  Entity& grenade = itemTemplate("手雷");
  ChestCountdown* chest = nullptr;
  Goods* bar = nullptr;
};

TEST_F(SaveStoreTest, AFirstStartInTheLobbyCreatesEachFileWithItsFirstContent) {
  lobbyStore(newScene("大厅"));
  EXPECT_EQ(saveText(SaveFile::k信息), R"({"存储币":0,"存储蓝宝石":0})");
  EXPECT_EQ(saveText(SaveFile::k物品信息), R"({"goodsList":[{"goodsName":"手雷","goodsValue":5}]})");
  EXPECT_EQ(saveText(SaveFile::k时间信息), R"({"n":2026,"y":4,"r":20,"h":10,"m":0,"s":0})");
  EXPECT_EQ(saveText(SaveFile::k配置信息), R"({"isB_boos":false,"isaudio":true,"advertisementValue":10})");
  // saveText yields an optional, so equality with "" holds only for a file that exists and has no
  // bytes; a missing file would fail.
  EXPECT_EQ(saveText(SaveFile::k宝箱开启信息), "") << "the chest file stays empty until its first save";
  EXPECT_EQ(chest->treasuretims.s, Treasuretims::kReady);
  EXPECT_FALSE(saveExists(SaveFile::k选择物品信息)) << "made later by the lobby's first frame";
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SaveStoreTest, TheWalletFileReplacesTheCountersAtCreation) {
  writeSave(SaveFile::k信息, R"({"存储币":-120,"存储蓝宝石":7})");
  货币::Currency = 5000;  // gained in the previous scene and never saved
  makeStore(newScene("A区"));
  EXPECT_EQ(货币::Currency, -120);
  EXPECT_EQ(货币::Currency蓝宝石, 7);
}

TEST_F(SaveStoreTest, ANewDayIsALaterCalendarDate) {
  struct Case {
    SystemTime stored, now;
    bool newDay;
  };
  // Elapsed time does not decide: the first pair lies 1 h 1 min apart and is a new day, the fourth
  // 23 h 59 min 58 s and is not. In the last pair month and day both grow, yet the smaller year
  // wins, so years are compared first.
  const Case cases[] = {
      {{2026, 4, 20, 23, 0, 0}, {2026, 4, 21, 0, 1, 0}, true},
      {{2026, 3, 15, 8, 0, 0}, {2026, 4, 2, 8, 0, 0}, true},    // month greater, day smaller
      {{2026, 12, 31, 22, 0, 0}, {2027, 1, 1, 9, 0, 0}, true},  // the turn of the year
      {{2026, 4, 20, 0, 0, 1}, {2026, 4, 20, 23, 59, 59}, false},
      {{2026, 4, 21, 9, 0, 0}, {2026, 4, 20, 9, 0, 0}, false},  // clock set back
      {{2027, 1, 5, 9, 0, 0}, {2026, 12, 6, 9, 0, 0}, false},   // set back across a year
  };
  for (const Case& c : cases) {
    // Comes before the round's first SaveFile::path, because it sets the data path the save files
    // are placed by. The clock below is likewise pinned before the store exists, as creation
    // compares the dates.
    test::TempDataDir dir;
    SystemTime stored = c.stored;
    SaveFile::write(SaveFile::path(SaveFile::k时间信息), stored);
    writeSave(SaveFile::k配置信息, kSettings);
    pinClock(c.now);
    SaveSystem& store = makeStore(newScene("A区"));
    const std::string where = std::to_string(c.stored.r) + "." + std::to_string(c.stored.y) + " -> " +
                              std::to_string(c.now.r) + "." + std::to_string(c.now.y);
    EXPECT_EQ(store.allocation.advertisementValue, c.newDay ? 10 : 4) << where;
    EXPECT_TRUE(store.allocation.isB_boos) << where;
    EXPECT_TRUE(store.allocation.isaudio) << where;
    EXPECT_EQ(saveText(SaveFile::k配置信息),
              c.newDay ? R"({"isB_boos":true,"isaudio":true,"advertisementValue":10})" : kSettings)
        << where;
  }
}

// After the first load the clock file still says the 19th while the pinned clock says the 20th.
// The second load therefore finds a new day again and turns the saved 6 back into 10.
TEST_F(SaveStoreTest, EveryLoadOnANewDayResetsUntilTheClockIsSaved) {
  SystemTime yesterday(2026, 4, 19, 20, 0, 0);
  SaveFile::write(SaveFile::path(SaveFile::k时间信息), yesterday);
  writeSave(SaveFile::k配置信息, kSettings);
  const std::string clockText = *saveText(SaveFile::k时间信息);

  SaveSystem& first = makeStore(newScene("A区"));
  EXPECT_EQ(first.allocation.advertisementValue, 10);
  first.allocation.advertisementValue = 6;  // two advertisements watched, saved at a pause
  first.SaveAllocation();

  SaveSystem& second = makeStore(newScene("B区"));
  EXPECT_EQ(second.allocation.advertisementValue, 10);
  EXPECT_EQ(saveText(SaveFile::k时间信息), clockText) << "the new-day test does not rewrite the clock";
}

TEST_F(SaveStoreTest, SaveAdvertisementValueStoresTenOnANewDay) {
  // The pinned clock reads 20 April. With the 19th stored, the argument 3 gives way to 10; with
  // the 20th stored, 3 replaces the loaded 4. The numbers differ, so the result shows its source.
  for (const auto& [storedDay, expected] : {std::pair{19, 10}, std::pair{20, 3}}) {
    test::TempDataDir dir;
    SystemTime stored(2026, 4, storedDay, 10, 0, 0);
    SaveFile::write(SaveFile::path(SaveFile::k时间信息), stored);
    writeSave(SaveFile::k配置信息, kSettings);
    SaveSystem& store = makeStore(newScene("A区"));
    store.SaveAdvertisementValue(3);
    EXPECT_EQ(store.allocation.advertisementValue, expected) << "stored day " << storedDay;
    EXPECT_EQ(SaveFile::read<Allocation>(SaveFile::path(SaveFile::k配置信息))->advertisementValue, expected);
  }
}

TEST_F(SaveStoreTest, APauseInTheLobbySavesTheClockAndTheChestToo) {
  SaveSystem& store = lobbyStore(newScene("大厅"));
  chest->treasuretims = Treasuretims(1, 2, 3);
  // Changed on the bar only. The pause copies this 2 into the inventory entry of the same name, so
  // both goods files hold 2 and the initial 5 is gone.
  bar->goodsList[0]->goodsValue = 2;
  store.allocation.advertisementValue = 8;
  pinClock(SystemTime(2026, 4, 20, 18, 30, 5));

  runtime.pause(true);
  EXPECT_EQ(saveText(SaveFile::k配置信息), R"({"isB_boos":false,"isaudio":true,"advertisementValue":8})");
  EXPECT_EQ(saveText(SaveFile::k选择物品信息), R"({"goodsList":[{"goodsName":"手雷","goodsValue":2}]})");
  EXPECT_EQ(saveText(SaveFile::k物品信息), R"({"goodsList":[{"goodsName":"手雷","goodsValue":2}]})");
  EXPECT_EQ(saveText(SaveFile::k时间信息), R"({"n":2026,"y":4,"r":20,"h":18,"m":30,"s":5})");
  EXPECT_EQ(saveText(SaveFile::k宝箱开启信息), R"({"h":1,"m":2,"s":3})");

  chest->treasuretims.s = 2;
  runtime.pause(false);  // resuming saves as well
  EXPECT_EQ(saveText(SaveFile::k宝箱开启信息), R"({"h":1,"m":2,"s":2})");
}

TEST_F(SaveStoreTest, APauseInABattleSavesNeitherTheClockNorTheChest) {
  SaveSystem& store = lobbyStore(newScene("A区"));
  const std::string clockText = *saveText(SaveFile::k时间信息);
  chest->treasuretims = Treasuretims(1, 2, 3);
  bar->goodsList[0]->goodsValue = 1;
  store.allocation.isB_boos = true;
  // Moves the clock on from the time stored at creation, so that a save of it would change the
  // file.
  pinClock(SystemTime(2026, 4, 20, 18, 30, 5));

  runtime.pause(true);
  EXPECT_EQ(saveText(SaveFile::k配置信息), R"({"isB_boos":true,"isaudio":true,"advertisementValue":10})");
  EXPECT_EQ(saveText(SaveFile::k选择物品信息), R"({"goodsList":[{"goodsName":"手雷","goodsValue":1}]})");
  EXPECT_EQ(saveText(SaveFile::k物品信息), R"({"goodsList":[{"goodsName":"手雷","goodsValue":1}]})");
  EXPECT_EQ(saveText(SaveFile::k时间信息), clockText);
  EXPECT_EQ(saveText(SaveFile::k宝箱开启信息), "");
  EXPECT_EQ(saveText(SaveFile::k信息), R"({"存储币":0,"存储蓝宝石":0})") << "the wallet is not saved at a pause";
}

TEST_F(SaveStoreTest, SaveUpdateGoodsGivesEveryEntryOfTheNameTheChosenCount) {
  Goods& chosen = makeBar(newScene("A区"), {record(grenade, 9)});
  SaveSystem& store = makeStore(scene(), [&](SaveSystem& s) {
    s.goods.goodsList = {{"手雷", 1}, {"地雷", 2}, {"手雷", 3}};
    s.choicegoods = &chosen;
  });
  // Matching is by name: both 手雷 entries, 1 and 3, become 9 without being merged, and 地雷, which
  // the bar lacks, keeps its 2.
  store.SaveUpdateGoods();
  EXPECT_EQ(
      saveText(SaveFile::k物品信息),
      R"({"goodsList":[{"goodsName":"手雷","goodsValue":9},{"goodsName":"地雷","goodsValue":2},{"goodsName":"手雷","goodsValue":9}]})");
}

TEST_F(SaveStoreTest, LiadChoiceGoodsWithoutAFileReturnsNoneAndWritesTheBar) {
  Goods& chosen = makeBar(newScene("大厅"), {record(grenade, 4), record(itemTemplate("冰冻弹"), 0)});
  SaveSystem& store = makeStore(scene(), [&](SaveSystem& s) { s.choicegoods = &chosen; });
  // An empty result means that no file could be read, not that nothing was chosen. The same call
  // writes the bar's records, those with a count of 0 included, so the next call returns them.
  EXPECT_FALSE(store.LiadChoiceGoods().has_value());
  const std::string written =
      R"({"goodsList":[{"goodsName":"手雷","goodsValue":4},{"goodsName":"冰冻弹","goodsValue":0}]})";
  EXPECT_EQ(saveText(SaveFile::k选择物品信息), written);

  const std::optional<GoodsClassS> second = store.LiadChoiceGoods();
  ASSERT_TRUE(second.has_value());
  ASSERT_EQ(second->goodsList.size(), 2u);
  EXPECT_EQ(second->goodsList[1].goodsName, "冰冻弹");
}

TEST_F(SaveStoreTest, LiadisAudioReadsTheFileWithoutChangingTheSettings) {
  writeSave(SaveFile::k配置信息, R"({"isB_boos":false,"isaudio":false,"advertisementValue":4})");
  SaveSystem& store = makeStore(newScene("大厅"));
  store.allocation.isaudio = true;
  store.allocation.advertisementValue = 2;
  // File and memory now disagree on two fields, 9 against 2 and true against false; a call that
  // loaded the whole record into the store would show in them.
  writeSave(SaveFile::k配置信息, R"({"isB_boos":true,"isaudio":true,"advertisementValue":9})");
  EXPECT_TRUE(store.liadisAudio());
  EXPECT_TRUE(store.allocation.isaudio);
  EXPECT_EQ(store.allocation.advertisementValue, 2);
  EXPECT_FALSE(store.allocation.isB_boos);
}

TEST_F(SaveStoreTest, LiadisAudioWithoutAFileSavesTheSoundToggle) {
  Scene& s = newScene("大厅");
  SaveSystem& store = makeStore(s);
  Storage::flush();  // the file is then not written again after its removal
  std::filesystem::remove(SaveFile::path(SaveFile::k配置信息));
  s.createEntity("音效").addComponent<Toggle>().setIsOnWithoutNotify(true);
  // Opposite to the toggle, so the true found in memory afterwards must come from the toggle. The
  // false returned says that no file was there, not that the sound is off.
  store.allocation.isaudio = false;
  EXPECT_FALSE(store.liadisAudio());
  EXPECT_TRUE(store.allocation.isaudio);
  EXPECT_EQ(saveText(SaveFile::k配置信息), R"({"isB_boos":false,"isaudio":true,"advertisementValue":10})");
}

// A damaged file of each kind: moved aside, logged once, recreated from the record in memory;
// the other files keep their bytes and the scene starts.
TEST_F(SaveStoreTest, ADamagedFileIsMovedAsideAndTheOthersAreUntouched) {
  // Each text differs from its counterpart in `recreated`, so a kept file cannot pass for a
  // rebuilt one. The stored date is the pinned one, so no daily reset touches the 4.
  const std::vector<std::pair<std::string_view, std::string>> good = {
      {SaveFile::k信息, R"({"存储币":40,"存储蓝宝石":2})"},
      {SaveFile::k物品信息, R"({"goodsList":[{"goodsName":"手雷","goodsValue":8}]})"},
      {SaveFile::k时间信息, R"({"n":2026,"y":4,"r":20,"h":9,"m":0,"s":0})"},
      {SaveFile::k配置信息, R"({"isB_boos":true,"isaudio":false,"advertisementValue":4})"},
      {SaveFile::k宝箱开启信息, R"({"h":1,"m":0,"s":0})"},
  };
  // In the same order as `good`, since one index reads both lists. When the clock file is the
  // damaged one, the settings must still hold 4: a clock recreated as today is no new day.
  const std::vector<std::pair<std::string_view, std::string>> recreated = {
      {SaveFile::k信息, R"({"存储币":0,"存储蓝宝石":0})"},
      {SaveFile::k物品信息, R"({"goodsList":[{"goodsName":"手雷","goodsValue":5}]})"},
      {SaveFile::k时间信息, R"({"n":2026,"y":4,"r":20,"h":10,"m":0,"s":0})"},
      {SaveFile::k配置信息, R"({"isB_boos":false,"isaudio":true,"advertisementValue":10})"},
      {SaveFile::k宝箱开启信息, ""},
  };
  for (std::size_t k = 0; k < good.size(); ++k) {
    for (const std::string damage : {"", R"({"h":1,"m")", "\xff\xfe garbage"}) {
      const std::string_view damagedFile = good[k].first;
      if (damagedFile == SaveFile::k宝箱开启信息 && damage.empty()) continue;  // empty is its normal state
      test::TempDataDir dir;
      test::LogCapture capture;
      for (const auto& [literal, text] : good) writeSave(literal, literal == damagedFile ? damage : text);
      // A damaged wallet file is rebuilt from the counters, which outlive a scene. 货币::Currency蓝宝石
      // needs no reset because the wallet rounds run before any round loads its 2, so that entry
      // must stay first in `good`.
      货币::Currency = 0;
      lobbyStore(newScene("大厅"));
      const std::string what = std::string(damagedFile) + " holding \"" + damage + "\"";
      ASSERT_EQ(test::movedAside(damagedFile).size(), 1u) << what;
      EXPECT_EQ(*Storage::readText(test::movedAside(damagedFile)[0]), damage) << what;
      EXPECT_EQ(capture.count("moved aside"), 1u) << what;
      for (std::size_t j = 0; j < good.size(); ++j)
        EXPECT_EQ(saveText(good[j].first), j == k ? recreated[j].second : good[j].second) << what << ", file " << j;
    }
  }
}

// A missing file is made by one atomic write of its whole record: when that write cannot happen
// (here, a full disk) no empty file is left for the next start to find damaged.
TEST_F(SaveStoreTest, AFirstStartWhoseWritesFailLeavesNoEmptyFiles) {
  {
    // At 0 bytes a file can still be created but not filled, so the chest file appears and the
    // four that need content do not. The block ends the limit before the second start.
    const test::FileSizeLimit fullDisk(0);
    lobbyStore(newScene("大厅"));
  }
  EXPECT_TRUE(Storage::anyWriteFailed());
  for (const std::string_view literal : {SaveFile::k信息, SaveFile::k物品信息, SaveFile::k时间信息, SaveFile::k配置信息})
    EXPECT_FALSE(saveExists(literal)) << literal;
  EXPECT_EQ(saveText(SaveFile::k宝箱开启信息), "") << "the chest file is made empty by design";
  // The next start finds nothing damaged and writes every file whole.
  log.clear();
  lobbyStore(newScene("大厅"));
  // The streamed message is evaluated only on failure, and then the log holds at least the
  // matching line, so front() is not called on an empty list.
  EXPECT_FALSE(log.contains("moved aside")) << log.lines().front();
  EXPECT_EQ(saveText(SaveFile::k信息), R"({"存储币":0,"存储蓝宝石":0})");
}

TEST_F(SaveStoreTest, AnEmptyChestFileIsAReadyChestAndIsLeftAsItIs) {
  // The file exists before the store does, so this covers reading an empty file, where the
  // first-start test covers creating it.
  writeSave(SaveFile::k宝箱开启信息, "");
  lobbyStore(newScene("大厅"));
  EXPECT_EQ(chest->treasuretims.s, Treasuretims::kReady);
  EXPECT_TRUE(test::movedAside(SaveFile::k宝箱开启信息).empty());
  EXPECT_EQ(saveText(SaveFile::k宝箱开启信息), "");
}

TEST_F(SaveStoreTest, ADamagedChosenItemsFileIsTreatedAsMissing) {
  // Cut off after a key, so it cannot be parsed. The damaged text is kept aside while the bar
  // supplies the new file.
  writeSave(SaveFile::k选择物品信息, R"({"goodsList":[{"goodsName":)");
  Goods& chosen = makeBar(newScene("大厅"), {record(grenade, 4)});
  SaveSystem& store = makeStore(scene(), [&](SaveSystem& s) { s.choicegoods = &chosen; });
  EXPECT_FALSE(store.LiadChoiceGoods().has_value());
  EXPECT_EQ(test::movedAside(SaveFile::k选择物品信息).size(), 1u);
  EXPECT_EQ(saveText(SaveFile::k选择物品信息), R"({"goodsList":[{"goodsName":"手雷","goodsValue":4}]})");
}

}  // namespace
}  // namespace zd
