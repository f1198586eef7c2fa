#include "engine/nav/nav_types.h"

#include "engine/core/type_registry.h"

namespace zd {

void registerNavTypes() {}

}  // namespace zd
