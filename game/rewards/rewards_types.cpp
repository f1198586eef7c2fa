#include "game/rewards/rewards_types.h"

#include "engine/core/type_registry.h"

namespace zd {

void registerGameRewardsTypes() {}

}  // namespace zd
