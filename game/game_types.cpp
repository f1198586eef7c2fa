#include "game/game_types.h"

#include "engine/engine_types.h"
#include "game/demo/spinner.h"
#include "game/persistence/persistence_types.h"
#include "game/economy/economy_types.h"
#include "game/battle/battle_types.h"
#include "game/rewards/rewards_types.h"
#include "game/monsters/monsters_types.h"
#include "game/props/props_types.h"
#include "game/platform/platform_types.h"

namespace zd {

void registerGameTypes() {
  registerEngineTypes();
  registerDemoTypes();
  registerGamePersistenceTypes();
  registerGameEconomyTypes();
  registerGameBattleTypes();
  registerGameRewardsTypes();
  registerGameMonstersTypes();
  registerGamePropsTypes();
  registerGamePlatformTypes();
}

}  // namespace zd
