// The shop explains itself: each offer and the purchase dialog show one line of what the item
// does, read from its prop's own values; a price turns red while the wallet cannot pay it and
// back as the wallet changes; − and + step the quantity. All by clicks on the shipped lobby.

#include "game/item_bar/item_summary.h"
#include "game/save_store/ledger.h"
#include "tests/app/lobby_scene_fixture.h"

namespace zd::test {
namespace {

class ShopExplainsTest : public LobbySceneTest {
 protected:
  bool red(const std::string& path) { return at(path).getComponent<Text>()->color == kUnaffordablePrice; }
  Entity& offer(const std::string& name) { return at("/Canvas/商店/" + name); }
  bool offerRed(const std::string& name) {
    return offer(name).transform().child(0)->transform().child(0)->getComponent<Text>()->color == kUnaffordablePrice;
  }
  std::string offerLine(const std::string& name) {
    return offer(name).transform().child(2)->transform().child(0)->getComponent<Text>()->text;
  }
};

TEST_F(ShopExplainsTest, EachOfferSaysWhatItDoesAndItsPriceIsRedWhileTheSapphiresFallShort) {
  Ledger::earn(LedgerReason::Video, Money{0, 12});
  click("/Canvas/商店按钮");
  runFrames(1);
  ASSERT_EQ(offers(), (std::vector<std::string>{"导弹", "剧烈燃烧弹", "油桶"}));
  const std::vector<std::pair<std::string, std::string>> lines = {
      {"导弹", "伤害 250，半径 5 米"}, {"剧烈燃烧弹", "每 0.25 秒 8 伤害，烧 10 秒"}, {"油桶", "每 0.5 秒 9 伤害，烧 10 秒"}};
  for (const auto& [name, line] : lines) {
    EXPECT_EQ(offerLine(name), line);
    // The line is the prop's own: the tile's battle template says it.
    EXPECT_EQ(offerLine(name), itemSummaryOf(*tile(name).getComponent<PriceValue>()->goods));
  }
  // 12 sapphires: 30 and 18 are out of reach, 10 is not.
  EXPECT_TRUE(offerRed("导弹"));
  EXPECT_TRUE(offerRed("剧烈燃烧弹"));
  EXPECT_FALSE(offerRed("油桶"));

  Ledger::earn(LedgerReason::Achievement, Money{0, 6});  // 18
  EXPECT_TRUE(offerRed("导弹"));
  EXPECT_FALSE(offerRed("剧烈燃烧弹")) << "a balance equal to the price pays it";

  click(offer("油桶"));  // unlocks it for 10: 8 left
  runFrames(1);
  EXPECT_TRUE(offerRed("剧烈燃烧弹"));
}

TEST_F(ShopExplainsTest, ThePurchaseDialogExplainsTheItemStepsTheQuantityAndReddensAnUnaffordableTotal) {
  click(tile("手榴弹"));  // 20 coins each, none held
  runFrames(1);
  EXPECT_EQ(textOf("/Canvas/购买/说明"), "伤害 40，半径 3.5 米");
  EXPECT_EQ(textOf("/Canvas/购买/价格"), "价格：20");
  EXPECT_TRUE(red("/Canvas/购买/价格"));

  Ledger::earn(LedgerReason::Chest, Money{50, 0});
  EXPECT_FALSE(red("/Canvas/购买/价格"));
  click("/Canvas/购买/加");
  click("/Canvas/购买/加");
  EXPECT_EQ(textOf("/Canvas/购买/数量"), "数量：3");
  EXPECT_EQ(textOf("/Canvas/购买/价格"), "价格：60");
  EXPECT_TRUE(red("/Canvas/购买/价格"));
  click("/Canvas/购买/减");
  EXPECT_EQ(textOf("/Canvas/购买/价格"), "价格：40");
  EXPECT_FALSE(red("/Canvas/购买/价格"));
  click("/Canvas/购买/确认");
  runFrames(1);
  EXPECT_EQ(货币::Currency, 10);
  EXPECT_TRUE(red("/Canvas/购买/价格")) << "the spending is heard";

  click("/Canvas/购买/关闭");
  click(tile("鞭炮"));
  runFrames(1);
  EXPECT_EQ(textOf("/Canvas/购买/说明"), "伤害 30，4×4 米");
}

}  // namespace
}  // namespace zd::test
