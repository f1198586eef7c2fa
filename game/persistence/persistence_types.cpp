#include "game/persistence/persistence_types.h"

#include "engine/core/type_registry.h"

namespace zd {

void registerGamePersistenceTypes() {}

}  // namespace zd
