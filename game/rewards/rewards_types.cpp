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
  registerTwohourbox();
  registerTreasureChest();
  registerAdReward();
  registerSaveAchievement();
  registerAniMoney();
  registerFadeAway();
  registerMonstterExTextTx();
}

}  // namespace zd
