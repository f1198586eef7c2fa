// Faults a new player met in the shipped lobby, each reached by clicks where a player clicks.

#include "game/save_store/ledger.h"
#include "tests/app/lobby_scene_fixture.h"

namespace zd::test {
namespace {

using ::testing::HasSubstr;

TEST_F(LobbySceneTest, TheNewcomerRewardAndTheNextMilestoneAreClaimedByClicks) {
  runFrames(2);  // the check runs, then the button shows the achievement
  EXPECT_EQ(textOf("/Canvas/奖励面板/成就/领取成就/文字"), "新人奖励");
  click("/Canvas/奖励面板/成就/领取成就");
  runFrames(2);
  EXPECT_EQ(货币::Currency, 100);
  EXPECT_THAT(*saveText(SaveFile::k新手成就信息), HasSubstr(R"({"value":2,"name":"新人奖励"})"));
  EXPECT_EQ(textOf("/Canvas/奖励面板/成就/领取成就/文字"), "青铜奖励\n金币达到 200") << "the next milestone's need";
  click("/Canvas/奖励面板/成就/领取成就");  // claimed: a second click pays nothing
  runFrames(2);
  EXPECT_EQ(货币::Currency, 100);
  loadScene("大厅");  // not yet reached on the next visit: the need still shows
  runFrames(3);
  EXPECT_EQ(textOf("/Canvas/奖励面板/成就/领取成就/文字"), "青铜奖励\n金币达到 200");

  // The bronze milestone shows on the next visit once the coins reach 200.
  Ledger::earn(LedgerReason::Chest, Money{100, 0});  // the ledger saves the balance
  loadScene("大厅");
  runFrames(3);
  EXPECT_EQ(textOf("/Canvas/奖励面板/成就/领取成就/文字"), "青铜奖励");
  click("/Canvas/奖励面板/成就/领取成就");
  runFrames(2);
  EXPECT_EQ(货币::Currency, 300);
}

TEST_F(LobbySceneTest, TheGoldClaimHidesTheMilestoneButtonForGood) {
  writeSave(SaveFile::k新手成就信息, R"({"achievementValue":[{"value":2,"name":"新人奖励"},{"value":2,"name":"青铜奖励"},)"
                                    R"({"value":2,"name":"白银奖励"},{"value":0,"name":"黄金奖励"}]})");
  Ledger::earn(LedgerReason::Chest, Money{50000, 0});
  loadScene("大厅");
  runFrames(6);  // one frame for each claimed entry passed over
  EXPECT_EQ(textOf("/Canvas/奖励面板/成就/领取成就/文字"), "黄金奖励");
  click("/Canvas/奖励面板/成就/领取成就");
  runFrames(2);
  EXPECT_FALSE(at("/Canvas/奖励面板/成就/领取成就").activeInHierarchy()) << "nothing left to claim";
  loadScene("大厅");
  runFrames(6);  // one frame for each claimed entry passed over
  EXPECT_FALSE(at("/Canvas/奖励面板/成就/领取成就").activeInHierarchy());
}

TEST_F(LobbySceneTest, CoinsExactlyEqualToTheTotalBuy) {
  click(tile("手榴弹"));  // 5 owned, 20 coins each
  ASSERT_EQ(textOf("/Canvas/购买/价格"), "价格：20");
  货币::Currency = 20;
  click("/Canvas/购买/确认");
  runFrames(1);
  EXPECT_EQ(货币::Currency, 0);
  EXPECT_EQ(tile("手榴弹").getComponentInChildren<Text>(true)->text, "6");
  EXPECT_FALSE(log.contains("钱不够"));

  click("/Canvas/购买/确认");  // 0 coins for 20: refused
  runFrames(1);
  EXPECT_EQ(货币::Currency, 0);
  EXPECT_TRUE(log.contains("钱不够"));
}

TEST_F(LobbySceneTest, OwnedTilesFlowInRowsWithGapsWhateverIsUnlocked) {
  click("/Canvas/商店按钮");
  runFrames(1);
  货币::Currency蓝宝石 = 1000;
  // Unlock every offer in turn, so tiles appear between and after the starters.
  for (int i = 0; i < 5; ++i) {
    click(*at("/Canvas/商店").getComponent<PropPurchase>()->offerAt(0));
    runFrames(1);
  }
  click("/Canvas/道具按钮");
  runFrames(1);
  std::vector<Entity*> owned;
  for (Entity* t : at("/Canvas/道具面板/道具格").transform().children())
    if (t->activeSelf()) owned.push_back(t);
  ASSERT_EQ(owned.size(), 8u);
  const UiRect area = at("/Canvas/道具面板/道具格").getComponent<RectTransform>()->rect();
  for (std::size_t i = 0; i < owned.size(); ++i) {
    const auto* rect = owned[i]->getComponent<RectTransform>();
    const glm::vec2 at = glm::vec2(rect->localPosition());
    const glm::vec2 size = rect->size();
    EXPECT_GE(at.x - size.x / 2, area.min.x) << owned[i]->name;
    EXPECT_LE(at.x + size.x / 2, area.min.x + area.size.x) << owned[i]->name;
    for (std::size_t j = 0; j < i; ++j) {
      const glm::vec2 other = glm::vec2(owned[j]->getComponent<RectTransform>()->localPosition());
      const glm::vec2 apart = glm::abs(at - other) - size;
      EXPECT_TRUE(apart.x >= 20.0f || apart.y >= 20.0f) << owned[i]->name << " against " << owned[j]->name;
    }
  }
}

}  // namespace
}  // namespace zd::test
