#include "game/battle/battle_types.h"

#include "engine/core/type_registry.h"
#include "game/battle/zone_a_reward.h"
#include "game/battle/zone_a_stone.h"
#include "game/battle/zone_b_kill.h"

namespace zd {

void registerGameBattleTypes() {
  auto& registry = TypeRegistry::instance();
  registry.component<A区_奖励>("A区_奖励").method("AddBonusTimes", &A区_奖励::AddBonusTimes);
  registry.component<A区_石头Destroy>("A区_石头Destroy");
  registry.component<B区task>("B区task");
}

}  // namespace zd
