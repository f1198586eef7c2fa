/*
 * Gathers the registration functions of the engine and the game modules behind one call. A new
 * module needs its include and its call here, placed after the modules it builds on.
 */
#include "game/game_types.h"

#include "engine/engine_types.h"
#include "game/demo/demo_types.h"
#include "game/persistence/persistence_types.h"
#include "game/item_bar/item_bar_types.h"
#include "game/save_store/save_store_types.h"
#include "game/economy/economy_types.h"
#include "game/rewards/rewards_types.h"
#include "game/platform/platform_types.h"
#include "game/field/field_types.h"
#include "game/monsters/monsters_types.h"
#include "game/props/props_types.h"
#include "game/battle/battle_types.h"

namespace zd {

// Floor by floor, bottom first.
void registerGameTypes() {
  registerEngineTypes();
  registerGameDemoTypes();
  registerGamePersistenceTypes();
  // The item bar makes SelectedItem known as a reference target before the field registers
  // PlayerAttacks, which derives from it.
  registerGameItemBarTypes();
  registerGameSaveStoreTypes();
  registerGameEconomyTypes();
  registerGameRewardsTypes();
  registerGamePlatformTypes();
  registerGameFieldTypes();
  registerGameMonstersTypes();
  registerGamePropsTypes();
  registerGameBattleTypes();
}

}  // namespace zd
