#include "game/monsters/monsters_types.h"

#include "engine/core/type_registry.h"

namespace zd {

void registerGameMonstersTypes() {}

}  // namespace zd
