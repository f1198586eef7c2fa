#include "game/field/field_types.h"

#include "engine/core/type_registry.h"
#include "game/field/battle_initializer.h"

namespace zd {

void registerGameFieldTypes() {
  TypeRegistry::instance().component<InitializeGame>("InitializeGame").order(InitializeGame::kExecutionOrder);
}

}  // namespace zd
