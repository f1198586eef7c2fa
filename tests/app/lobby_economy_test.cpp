// The first day of a new player: the day's rewarded videos pay enough sapphires to unlock one
// of the items the shop offers first.

#include <algorithm>

#include "engine/platform/rewarded_video.h"
#include "tests/app/lobby_scene_fixture.h"

namespace zd::test {
namespace {

TEST_F(LobbySceneTest, TheDaysVideosUnlockAFirstItem) {
  for (int video = 0; video < 10; ++video) {
    click("/Canvas/奖励面板/广告/播放按钮");
    runSeconds(RewardedVideo::kSeconds + 0.5);
  }
  ASSERT_GE(货币::Currency蓝宝石, 10);  // at least one a video

  click("/Canvas/商店按钮");
  runFrames(1);
  auto* shop = at("/Canvas/商店").getComponent<PropPurchase>();
  Entity* cheapest = nullptr;
  for (std::size_t i = 0; i < 3; ++i) {
    Entity* offer = shop->offerAt(i);
    if (offer && (!cheapest || offer->getComponent<PriceValue>()->Currency蓝宝石 <
                                   cheapest->getComponent<PriceValue>()->Currency蓝宝石))
      cheapest = offer;
  }
  ASSERT_TRUE(cheapest);
  EXPECT_LE(cheapest->getComponent<PriceValue>()->Currency蓝宝石, 10);
  const std::string name = cheapest->name;
  click(*cheapest);
  runFrames(1);
  EXPECT_TRUE(tile(name).activeSelf()) << name;
}

}  // namespace
}  // namespace zd::test
