#include "game/persistence/persistence_types.h"

#include "engine/core/type_registry.h"
#include "game/persistence/chest_countdown.h"

namespace zd {

void registerGamePersistenceTypes() {
  // The save store refers to the chest by this base; the chest components derive from it.
  TypeRegistry::instance().refTarget<ChestCountdown>();
}

}  // namespace zd
