// The shop: offers of the items not owned yet, unlocking for sapphires, buying for coins and
// choosing items for the bar.

#include <gtest/gtest.h>

#include "tests/game/economy/lobby_fixture.h"

namespace zd::test {
namespace {

// Follows an item from the shop to the bar: an offer is unlocked for sapphires, pieces are bought
// for coins in the dialog, and the item is chosen for the bar. The tests build a lobby from tiles
// and owned counts, run a frame so that it starts, then act through shop, dialog and bar and
// compare labels, balances and save files. The balances are static members of 货币, so the tests set
// them explicitly. tilesNamed prices the items at 10, 20, 30 sapphires and so on in list order,
// and at 3 coins each.
std::vector<TileSpec> tilesNamed(const std::vector<std::string>& names) {
  std::vector<TileSpec> out;
  for (std::size_t i = 0; i < names.size(); ++i) out.push_back({names[i], static_cast<int>(10 * (i + 1)), 3});
  return out;
}

TEST_F(LobbyTest, OffersAreTheFirstThreeUnownedItemsAtFixedPlaces) {
  struct Case {
    std::vector<std::string> unowned;
    std::vector<std::string> before;  // offers at places 0, 1, 2
    std::size_t bought;               // place clicked
    std::vector<std::string> after;
  };
  // Offers follow tile order, skip owned items and close up after a purchase. In the first row
  // buying place 1 removes 地雷, so 鞭炮 moves from place 2 to place 1 and 油桶 fills place 2. With
  // three unowned items nothing is left to move up, and the last place becomes empty, written as
  // "".
  const std::vector<Case> cases = {
      {{"导弹", "地雷", "鞭炮", "油桶"}, {"导弹", "地雷", "鞭炮"}, 1, {"导弹", "鞭炮", "油桶"}},
      {{"导弹", "地雷", "鞭炮"}, {"导弹", "地雷", "鞭炮"}, 0, {"地雷", "鞭炮", ""}},
      {{"导弹"}, {"导弹", "", ""}, 0, {"", "", ""}},
      {{}, {"", "", ""}, 0, {"", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unowned.size() << " unowned");
    // Gives each case its own data directory, so an item bought in one case is not already owned
    // in the next.
    TempDataDir fresh;
    std::vector<std::string> names = c.unowned;
    names.insert(names.begin(), "手榴弹");  // owned
    buildLobby(tilesNamed(names), {{"手榴弹", 1}});
    // The dearest item in these rows costs 50, so no purchase here fails for lack of sapphires.
    货币::Currency蓝宝石 = 1000;
    runFrames(1);
    ASSERT_EQ(offerNames(), c.before);

    // An empty place yields null; the last row therefore buys nothing and expects the same empty
    // places.
    if (Entity* offer = shop->offerAt(c.bought)) shop->Buygoods(offer);
    runFrames(1);  // the bought offer is destroyed at the end of the frame
    EXPECT_EQ(offerNames(), c.after);

    std::size_t shown = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      Entity* offer = shop->offerAt(i);
      if (!offer) continue;
      ++shown;
      EXPECT_TRUE(offer->activeSelf());
      const glm::vec3 at = offer->getComponent<RectTransform>()->localPosition();
      EXPECT_FLOAT_EQ(at.x, PropPurchase::kPlaceX[i]);
      EXPECT_FLOAT_EQ(at.y, 60.0f);
      const PriceValue* price = offer->getComponent<PriceValue>();
      // An offer carries the name of its tile, which is how tile() finds it here, and its price
      // record must refer back to that same tile.
      EXPECT_EQ(price->goods.get(), &tile(offer->name)->entity());
      EXPECT_EQ(price->Currency蓝宝石, tile(offer->name)->Currency蓝宝石);
      // Texts are found by position: the price under child 0 and the name under child 1.
      // Reordering the children of an offer breaks these lookups.
      EXPECT_EQ(offer->transform().child(0)->transform().child(0)->getComponent<Text>()->text,
                std::to_string(price->Currency蓝宝石));
      EXPECT_EQ(offer->transform().child(1)->transform().child(0)->getComponent<Text>()->text, offer->name);
      EXPECT_EQ(offer->getComponent<Image>()->sprite, "icon-" + offer->name);
    }
    // Catches an offer that is still attached to the shop but no longer stands at one of the three
    // places.
    EXPECT_EQ(shop->entity().transform().childCount(), shown);
  }
}

TEST_F(LobbyTest, UnlockingNeedsTheSapphiresOfThePriceAndAddsAnEmptyEntry) {
  struct Case {
    int sapphires;
    bool unlocked;
    int left;
  };
  // The price is 20: exactly 20 is enough and leaves 0, 19 is refused and stays untouched, and 25
  // leaves 5.
  for (const Case& c : {Case{20, true, 0}, Case{19, false, 19}, Case{25, true, 5}}) {
    SCOPED_TRACE(testing::Message() << c.sapphires << " sapphires");
    TempDataDir fresh;
    buildLobby({{"手榴弹", 10, 3}, {"导弹", 20, 3}}, {{"手榴弹", 1}});
    runFrames(1);
    货币::Currency蓝宝石 = c.sapphires;
    shop->Buygoods(shop->offerAt(0));
    runFrames(1);

    EXPECT_EQ(货币::Currency蓝宝石, c.left);
    EXPECT_EQ(tile("导弹")->entity().activeSelf(), c.unlocked);
    // 导弹 is the only item not owned, so unlocking it leaves place 0 empty, while a refusal keeps
    // the offer there.
    EXPECT_EQ(offerNames()[0], c.unlocked ? "" : "导弹");
    // Unlocking adds the item with a count of 0: the sapphires make it available, and the pieces
    // are bought separately for coins.
    EXPECT_EQ(saveText(SaveFile::k物品信息),
              c.unlocked
                  ? R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":1},{"goodsName":"导弹","goodsValue":0}]})"
                  : R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":1}]})");
    EXPECT_EQ(init->priceValues.size(), c.unlocked ? 2u : 1u);
  }
}

// The total drops the fraction, and so does the added count: 2.5 at 3 is 7.5, which costs 7 and
// adds 2, so 100 coins become 93 and 4 pieces become 6. The purchase goes through when the coins
// are at least the total. A quantity of 0 therefore succeeds with 0 coins but fails with -5.
TEST_F(LobbyTest, ConfirmBuysWhenTheCoinsCoverTheTotal) {
  struct Case {
    const char* what;
    int coins;
    float quantity;
    std::string quantityText, totalText;
    bool bought;
    int coinsLeft, count;
  };
  // Unit price 3, 4 owned.
  const std::vector<Case> cases = {
      {"2.5 at 3 costs 7 and adds 2", 100, 2.5f, "数量：2.5", "价格：7", true, 93, 6},
      {"whole quantity", 100, 3.0f, "数量：3", "价格：9", true, 91, 7},
      {"coins equal to the total", 9, 3.0f, "数量：3", "价格：9", true, 0, 7},
      {"coins below the total", 8, 3.0f, "数量：3", "价格：9", false, 8, 4},
      {"one coin more than the total", 10, 3.0f, "数量：3", "价格：9", true, 1, 7},
      {"quantity 0 with one coin", 1, 0.0f, "数量：0", "价格：0", true, 1, 4},
      {"quantity 0 with no coin", 0, 0.0f, "数量：0", "价格：0", true, 0, 4},
      {"debt covers nothing", -5, 0.0f, "数量：0", "价格：0", false, -5, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDataDir fresh;
    buildLobby({{"手榴弹", 10, 3}}, {{"手榴弹", 4}});
    runFrames(1);
    openDialog("手榴弹", c.quantity);
    EXPECT_EQ(dialog->ValueText->text, c.quantityText);
    EXPECT_EQ(dialog->totalPriceText->text, c.totalText);
    EXPECT_EQ(dialog->nametext->text, "手榴弹");

    货币::Currency = c.coins;
    Storage::flush();  // the file is then not written again after its removal
    // With the file gone, finding it after Confirm proves that this call wrote it.
    std::remove(SaveFile::path(SaveFile::k选择物品信息).c_str());
    log.clear();
    dialog->Confirm();

    EXPECT_EQ(log.contains("钱不够"), !c.bought);
    EXPECT_EQ(货币::Currency, c.coinsLeft);
    EXPECT_EQ(tile("手榴弹")->Value, c.count);
    EXPECT_EQ(tileText("手榴弹"), std::to_string(c.count));
    EXPECT_EQ(saveText(SaveFile::k物品信息),
              R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":)" + std::to_string(c.count) + "}]}");
    // In the rows with quantity 0 neither the coins nor the count moves, so only the log and this
    // file tell an accepted purchase from a refused one.
    EXPECT_EQ(saveExists(SaveFile::k选择物品信息), c.bought);  // a purchase saves the chosen items
  }
}

TEST_F(LobbyTest, ABoughtCountReachesTheChosenItemsBar) {
  buildLobby({{"手榴弹", 10, 3}}, {{"手榴弹", 4}});
  runFrames(1);
  openDialog("手榴弹", 1.0f);
  dialog->ChoosePrefab();
  货币::Currency = 100;
  // The item is already on the bar with a count of 4. Buying 5 makes 9, which must reach the bar's
  // record, its label and the saved choice, not just the tile.
  openDialog("手榴弹", 5.0f);
  dialog->Confirm();
  EXPECT_EQ(bar->goodsList[0]->goodsValue, 9);
  EXPECT_EQ(bar->goods[0]->getComponentInChildren<Text>(true)->text, "9");
  EXPECT_EQ(saveText(SaveFile::k选择物品信息), R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":9}]})");
}

TEST_F(LobbyTest, TheBarTakesFiveDifferentItemsAndRefusesMoreWith满了) {
  const std::vector<std::string> names = {"手榴弹", "导弹", "地雷", "鞭炮", "油桶", "长枪"};
  std::vector<GoodsClass> owned;
  for (const std::string& n : names) owned.emplace_back(n, 2);
  buildLobby(tilesNamed(names), owned);
  runFrames(1);

  openDialog("手榴弹", 1.0f);
  dialog->ChoosePrefab();
  dialog->ChoosePrefab();  // already on the bar, with fewer than five chosen
  // The same message answers a duplicate and a full bar, so the tests count its occurrences
  // instead of looking for a different text.
  EXPECT_EQ(log.count("满了"), 1u);
  // Starts at 1 because 手榴弹 is already chosen; four more items fill the bar to five.
  for (std::size_t i = 1; i < 5; ++i) {
    openDialog(names[i], 1.0f);
    dialog->ChoosePrefab();
  }
  EXPECT_EQ(log.count("满了"), 1u);  // the fifth is accepted
  openDialog("长枪", 1.0f);
  dialog->ChoosePrefab();
  EXPECT_EQ(log.count("满了"), 2u);

  // The refused sixth item leaves no trace, and the bar keeps the order of choosing.
  EXPECT_EQ(barNames(), std::vector<std::string>(names.begin(), names.begin() + 5));
  ASSERT_EQ(bar->goods.size(), 5u);
  EXPECT_EQ(bar->goods[4]->getComponent<RectTransform>()->anchoredPosition.x, 295.0f);
  EXPECT_EQ(bar->goodsList[1]->image, "icon-导弹");
  EXPECT_EQ(
      saveText(SaveFile::k选择物品信息),
      R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":2},{"goodsName":"导弹","goodsValue":2},)"
      R"({"goodsName":"地雷","goodsValue":2},{"goodsName":"鞭炮","goodsValue":2},{"goodsName":"油桶","goodsValue":2}]})");

  dialog->RePrefad("导弹");
  // The slot object goes away only as a frame passes, and the child count below depends on that.
  runFrames(1);
  EXPECT_EQ(barNames(), (std::vector<std::string>{"手榴弹", "地雷", "鞭炮", "油桶"}));
  ASSERT_EQ(bar->goods.size(), 4u);
  EXPECT_EQ(bar->goods[1]->name, "地雷");
  // 地雷 moves up from index 2 to index 1. Index 4 stood at 295 and index 1 stands at 100, which
  // fits a spacing of 65 per slot.
  EXPECT_EQ(bar->goods[1]->getComponent<RectTransform>()->anchoredPosition.x, 100.0f);
  EXPECT_EQ(bar->entity().transform().childCount(), 4u);  // the slot is destroyed
}

TEST_F(LobbyTest, DialogOperationsBeforeATileIsOpenedChangeNothing) {
  buildLobby({{"手榴弹", 10, 3}}, {{"手榴弹", 4}});
  runFrames(1);
  // Coins are provided so that a purchase made by mistake would show in the balance.
  货币::Currency = 100;
  dialog->Confirm();
  dialog->ChoosePrefab();
  dialog->BuyValuePrice();
  EXPECT_EQ(货币::Currency, 100);
  EXPECT_TRUE(bar->goodsList.empty());
  EXPECT_TRUE(log.contains("BuyGoods.Confirm: no item tile is open"));
}

}  // namespace
}  // namespace zd::test
