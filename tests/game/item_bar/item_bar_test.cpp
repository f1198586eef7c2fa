// The item bar: slots and their layout, the battle fill, preselection, selection, removal and
// the records it shares with the placement component and the save store.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/field/battle_initializer.h"
#include "game/item_bar/selected_item.h"
#include "tests/game/persistence/save_fixture.h"

namespace zd {
namespace {

using test::record;
using test::saveText;
using test::writeSave;

// Builds item bars in lobby and battle scenes and checks that the records, the row of slots, the
// placement component and the save files agree. In a battle, saved names and counts are matched
// against the initialiser's templates, the matches enter the bar with a slot each, and the first
// slot is preselected. Lobby tests fill the list themselves and call StartIgrow() to make the
// slots. The records are shared pointers, so a count lowered through the placement component is
// the same count the store later writes.
class ItemBarTest : public test::GameSceneTest {
 protected:
  // A slot that has been destroyed is reported as a failure and skipped, so the helper never reads
  // through an empty reference.
  std::vector<float> slotXs(const Goods& bar) {
    std::vector<float> xs;
    for (const Ref<Entity>& slot : bar.goods) {
      EXPECT_TRUE(slot);
      if (slot) xs.push_back(slot->getComponent<RectTransform>()->anchoredPosition.x);
    }
    return xs;
  }
  // These two helpers depend on the order of the slot template's children: the count text comes
  // first and the marker second.
  static Entity& marker(Entity& slot) { return *slot.transform().children()[1]; }
  static Text& count(Entity& slot) { return *slot.transform().children()[0]->getComponent<Text>(); }

  // A battle scene: placement component, bar, store, and the initialiser with its template array.
  void battle(const std::string& chosenFile, std::vector<std::shared_ptr<PlayerGoods>> templates) {
    // The save has to be on disk before the scene and its store are built, so that it is there
    // whenever the store loads.
    if (!chosenFile.empty()) writeSave(SaveFile::k选择物品信息, chosenFile);
    Scene& s = newScene("A区");
    placement = &s.createEntity("placement").addComponent<SelectedItem>();
    bar = &makeBar(s);
    bar->attacks = placement;
    store = &makeStore(s, [&](SaveSystem& st) { st.choicegoods = bar; });
    Entity& e = s.createEntity("init");
    // The entity stays off until its templates and store are assigned, so the component does not
    // wake up with empty fields.
    e.setActive(false);
    InitializeGame& init = e.addComponent<InitializeGame>();
    init.playerGoods = std::move(templates);
    init.saveSystem = store;
    e.setActive(true);
  }

  Entity& grenade = itemTemplate("手雷");
  Entity& mine = itemTemplate("地雷");
  SelectedItem* placement = nullptr;
  Goods* bar = nullptr;
  SaveSystem* store = nullptr;
};

// Slot i lies at 35 + 65 * i, so the fifth is at 35 + 260 = 295. Removing "b" moves "c" from 165
// to 100 and shortens both the list and the saved file within the same call, before another frame
// runs.
TEST_F(ItemBarTest, SlotsLieSixtyFiveApartFromThirtyFiveAndCloseUpAfterARemoval) {
  std::vector<std::shared_ptr<PlayerGoods>> records;
  for (const char* name : {"a", "b", "c", "d", "e"})
    records.push_back(record(itemTemplate(name), 2, std::string("icon-") + name));
  Scene& s = newScene("大厅");
  Goods& chosen = makeBar(s, records);
  makeStore(s, [&](SaveSystem& st) { st.choicegoods = &chosen; });
  chosen.StartIgrow();
  // A slot finds its bar in its first frame, and the removal below goes through the slot, so this
  // frame has to come first.
  runFrames(1);
  EXPECT_EQ(slotXs(chosen), (std::vector<float>{35, 100, 165, 230, 295}));
  EXPECT_EQ(chosen.goods[1]->name, "b");
  EXPECT_EQ(chosen.goods[1]->getComponent<Image>()->sprite, "icon-b");
  EXPECT_EQ(count(*chosen.goods[1]).text, "2");

  Entity* second = chosen.goods[1].get();
  second->getComponent<ActivateTtem>()->ReGoodsPrefad();
  EXPECT_EQ(slotXs(chosen), (std::vector<float>{35, 100, 165, 230}));
  ASSERT_EQ(chosen.goodsList.size(), 4u);
  EXPECT_EQ(chosen.goodsList[1]->name(), "c");
  EXPECT_EQ(
      saveText(SaveFile::k选择物品信息),
      R"({"goodsList":[{"goodsName":"a","goodsValue":2},{"goodsName":"c","goodsValue":2},{"goodsName":"d","goodsValue":2},{"goodsName":"e","goodsValue":2}]})");
  // The slot leaves the bar at once, but its entity is destroyed only when a frame runs.
  runFrames(1);
  EXPECT_EQ(s.find("b"), nullptr) << "the removed slot is destroyed";
}

// The saved list sets the order, not the template array. The array holds grenade, mine, grenade,
// yet the bar gets both grenades first because the save names them first. The rocket has a saved
// count of 2 but no template, so it adds neither a record nor a slot.
TEST_F(ItemBarTest, TheBattleFillGivesEveryTemplateOfTheNameTheCountAndASlot) {
  Entity& grenade2 = itemTemplate("手雷");  // a second template record of the same name
  auto first = record(grenade, 0), second = record(grenade2, 0), other = record(mine, 0);
  battle(
      R"({"goodsList":[{"goodsName":"手雷","goodsValue":4},{"goodsName":"火箭","goodsValue":2},{"goodsName":"地雷","goodsValue":0}]})",
      {first, other, second});
  runFrames(1);
  ASSERT_EQ(bar->goodsList.size(), 3u);
  // These compare pointers: the bar must hold the template records themselves and not copies with
  // equal values.
  EXPECT_EQ(bar->goodsList[0], first);
  EXPECT_EQ(bar->goodsList[1], second);
  EXPECT_EQ(bar->goodsList[2], other);
  EXPECT_EQ(first->goodsValue, 4);
  EXPECT_EQ(second->goodsValue, 4);
  ASSERT_EQ(bar->goods.size(), 3u);
  EXPECT_EQ(bar->goods[0]->name, "手雷");
  EXPECT_EQ(bar->goods[1]->name, "手雷");
  EXPECT_EQ(count(*bar->goods[2]).text, "0") << "a count of 0 still gets a slot";

  // Preselection after the fill: the first slot, the first record of its name.
  EXPECT_EQ(placement->playerGoods, first);
  // The placement component gets the label of this very slot, so a drop updates the number the
  // player sees there.
  EXPECT_EQ(placement->playergoodsValuetext.get(), &count(*bar->goods[0]));
  EXPECT_TRUE(marker(*bar->goods[0]).activeSelf());
  EXPECT_EQ(bar->go.get(), &marker(*bar->goods[0]));
}

// A missing file is treated as an empty choice. By the end of the second frame the store has
// written that empty list, so the file then exists.
TEST_F(ItemBarTest, WithoutAChosenItemsFileTheBarStaysEmpty) {
  battle("", {record(grenade, 0)});
  runFrames(2);
  EXPECT_TRUE(bar->goodsList.empty());
  EXPECT_TRUE(bar->goods.empty());
  EXPECT_FALSE(placement->playerGoods);
  EXPECT_EQ(saveText(SaveFile::k选择物品信息), R"({"goodsList":[]})");
}

// With no slots there is no first one to preselect, and the fill has to stop there without
// reaching for it.
TEST_F(ItemBarTest, AnEmptyChosenListGivesNoCurrentItem) {
  battle(R"({"goodsList":[]})", {record(grenade, 0)});
  runFrames(2);
  EXPECT_TRUE(bar->goods.empty());
  EXPECT_FALSE(placement->playerGoods);
  EXPECT_FALSE(bar->go);
}

// The placement component is wired up and the list has two items, so the missing selection comes
// from the kind of scene and not from an incomplete setup.
TEST_F(ItemBarTest, TheLobbyBarNeverPreselects) {
  Scene& s = newScene("大厅");
  SelectedItem& selected = s.createEntity("placement").addComponent<SelectedItem>();
  Goods& chosen = makeBar(s, {record(grenade, 1), record(mine, 2)});
  chosen.attacks = &selected;
  chosen.StartIgrow();
  runFrames(2);
  EXPECT_FALSE(chosen.go);
  EXPECT_FALSE(selected.playerGoods);
  EXPECT_FALSE(marker(*chosen.goods[0]).activeSelf());
}

// The bar is put together by hand here because the preset has to be in place before the bar is
// switched on. The list does hold an item that could have been selected, yet the placement
// component receives no record.
TEST_F(ItemBarTest, AMarkerPresetInTheSceneSuppressesThePreselection) {
  Scene& s = newScene("B区");
  SelectedItem& selected = s.createEntity("placement").addComponent<SelectedItem>();
  Entity& preset = s.createEntity("preset");
  Entity& e = s.createEntity("bar");
  e.setActive(false);
  Goods& chosen = e.addComponent<Goods>();
  chosen.uigoods = &slotTemplate();
  chosen.goodsList = {record(grenade, 1)};
  chosen.attacks = &selected;
  chosen.go = &preset;
  e.setActive(true);
  chosen.StartIgrow();
  runFrames(1);
  EXPECT_EQ(chosen.go.get(), &preset);
  EXPECT_FALSE(selected.playerGoods);
}

// One tap changes the marker, the current record and the count label together. If the label stayed
// behind, a drop of the second item would write its count into the first slot.
TEST_F(ItemBarTest, TappingASlotMovesTheMarkerAndSelectsItsItem) {
  battle(R"({"goodsList":[{"goodsName":"手雷","goodsValue":4},{"goodsName":"地雷","goodsValue":6}]})",
         {record(grenade, 0), record(mine, 0)});
  runFrames(2);  // the slots' first frames find the bar
  Entity& first = *bar->goods[0];
  Entity& second = *bar->goods[1];
  second.getComponent<ActivateTtem>()->ActivateTtems();
  EXPECT_FALSE(marker(first).activeSelf());
  EXPECT_TRUE(marker(second).activeSelf());
  EXPECT_EQ(placement->playerGoods, bar->goodsList[1]);
  EXPECT_EQ(placement->playergoodsValuetext.get(), &count(second));

  bar->GetGoodss("火箭", nullptr);  // no record of that name: nothing changes
  EXPECT_EQ(placement->playerGoods, bar->goodsList[1]);
}

// The drop lowers the bar's shared record from 4 to 3, and the pause writes two files from it. The
// chosen list takes 3 straight from the bar. In the owned list the grenade's 4 is replaced by the
// bar's 3, while the mine, which is not in the bar, keeps its 1.
TEST_F(ItemBarTest, ACountChangedThroughThePlacementIsWhatThePauseSaves) {
  battle(R"({"goodsList":[{"goodsName":"手雷","goodsValue":4}]})", {record(grenade, 0)});
  store->goods.goodsList = {{"手雷", 4}, {"地雷", 1}};
  runFrames(1);
  placement->playerGoods->goodsValue -= 1;  // one grenade dropped
  runtime.pause(true);
  EXPECT_EQ(saveText(SaveFile::k选择物品信息), R"({"goodsList":[{"goodsName":"手雷","goodsValue":3}]})");
  EXPECT_EQ(saveText(SaveFile::k物品信息),
            R"({"goodsList":[{"goodsName":"手雷","goodsValue":3},{"goodsName":"地雷","goodsValue":1}]})");
}

// TextGoods() finds the item by name and sets both its record and its label. TextUpdate() works
// the other way round: the record has already changed elsewhere, and the slot only shows its new
// count.
TEST_F(ItemBarTest, TextGoodsAndTextUpdateShowTheCount) {
  Scene& s = newScene("大厅");
  Goods& chosen = makeBar(s, {record(grenade, 1), record(mine, 2)});
  chosen.StartIgrow();
  runFrames(1);
  chosen.TextGoods("地雷", 12);
  EXPECT_EQ(chosen.goodsList[1]->goodsValue, 12);
  EXPECT_EQ(count(*chosen.goods[1]).text, "12");
  EXPECT_EQ(count(*chosen.goods[0]).text, "1");

  chosen.goodsList[0]->goodsValue = 7;
  chosen.goods[0]->getComponent<ActivateTtem>()->TextUpdate();
  EXPECT_EQ(count(*chosen.goods[0]).text, "7");
}

TEST_F(ItemBarTest, IgrowAddsOneSlotAtTheEnd) {
  Scene& s = newScene("大厅");
  Goods& chosen = makeBar(s, {record(grenade, 1)});
  chosen.StartIgrow();
  auto added = record(mine, 5);
  // Igrow() makes only the slot, so the caller adds the record to the list itself; otherwise the
  // list and the row would differ in length.
  chosen.goodsList.push_back(added);
  chosen.Igrow(added);
  EXPECT_EQ(slotXs(chosen), (std::vector<float>{35, 100}));
  EXPECT_EQ(chosen.goods[1]->name, "地雷");
  EXPECT_EQ(count(*chosen.goods[1]).text, "5");
}

}  // namespace
}  // namespace zd
