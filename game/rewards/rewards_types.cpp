/*
 * Registers the reward components and the methods that other code reaches by string. Clicks,
 * scheduled operations and the Java advertisement class find their targets through these names, so
 * a changed string here breaks the call at run time, not at compile time.
 */
#include "game/rewards/rewards_types.h"

#include "engine/core/type_registry.h"
#include "game/rewards/ad_reward.h"
#include "game/rewards/ani_money.h"
#include "game/rewards/fade_away.h"
#include "game/rewards/hue_cycle_text.h"
#include "game/rewards/save_achievement.h"
#include "game/rewards/treasure_chest.h"
#include "game/rewards/two_hour_box.h"

namespace zd {

void registerGameRewardsTypes() {
  auto& registry = TypeRegistry::instance();
  registry.component<Twohourbox>("Twohourbox")
      .method("Twohuorbox", &Twohourbox::Twohuorbox)
      .method("AdvertisementBox", &Twohourbox::AdvertisementBox);
  registry.component<TreasureChest>("TreasureChest")
      .method("Calculate", &TreasureChest::Calculate)
      .method("Receive宝箱", &TreasureChest::Receive宝箱)
      .method("OnSaveTreasuretims", &TreasureChest::OnSaveTreasuretims);
  // The play button's binding uses the same kTypeName with "Show", and the Java class reports
  // through "OnReward".
  registry.component<广告奖励>(广告奖励::kTypeName)
      .method("Show", &广告奖励::Show)
      .method("OnReward", &广告奖励::OnReward);
  // SaveAchievement schedules these by names taken from its list: the entry 青铜奖励 runs 青铜奖励1 as its
  // check and, after a click, 青铜奖励 as its reward.
  registry.component<SaveAchievement>("SaveAchievement")
      .method("OnAchievement", &SaveAchievement::OnAchievement)
      .method("新人奖励1", &SaveAchievement::新人奖励1)
      .method("青铜奖励1", &SaveAchievement::青铜奖励1)
      .method("白银奖励1", &SaveAchievement::白银奖励1)
      .method("黄金奖励1", &SaveAchievement::黄金奖励1)
      .method("新人奖励", &SaveAchievement::新人奖励)
      .method("青铜奖励", &SaveAchievement::青铜奖励)
      .method("白银奖励", &SaveAchievement::白银奖励)
      .method("黄金奖励", &SaveAchievement::黄金奖励);
  // Effects on texts and icons.
  registry.component<AniMoney>("AniMoney");
  registry.component<FadeAway>("FadeAway");
  registry.component<MonstterExTextTx>("MonstterExTextTx");
}

}  // namespace zd
