#include "game/props/props_types.h"

#include "engine/core/type_registry.h"

namespace zd {

void registerGamePropsTypes() {}

}  // namespace zd
