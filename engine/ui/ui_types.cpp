#include "engine/ui/ui_types.h"

#include "engine/core/type_registry.h"

namespace zd {

void registerUiTypes() {}

}  // namespace zd
