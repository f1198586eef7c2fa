#include "engine/engine_types.h"

namespace zd {

void registerEngineTypes() {
  // Each engine subsystem adds its registration call here as it gains component types.
}

}  // namespace zd
