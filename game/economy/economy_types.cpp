#include "game/economy/economy_types.h"

#include "engine/core/type_registry.h"

namespace zd {

void registerGameEconomyTypes() {}

}  // namespace zd
