#include "engine/render/render_types.h"

#include "engine/core/type_registry.h"

namespace zd {

void registerRenderTypes() {}

}  // namespace zd
