#include "engine/anim/anim_types.h"

#include "engine/core/type_registry.h"

namespace zd {

void registerAnimTypes() {}

}  // namespace zd
