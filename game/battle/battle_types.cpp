#include "game/battle/battle_types.h"

#include "engine/core/type_registry.h"

namespace zd {

void registerGameBattleTypes() {}

}  // namespace zd
