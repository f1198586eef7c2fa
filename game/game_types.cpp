#include "game/game_types.h"

#include "engine/engine_types.h"
#include "game/demo/spinner.h"

namespace zd {

void registerGameTypes() {
  registerEngineTypes();
  registerDemoTypes();
}

}  // namespace zd
