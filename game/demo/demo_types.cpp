/*
 * Makes Spinner and its Tick method known to the registry by name.
 */
#include "game/demo/demo_types.h"

#include "engine/core/type_registry.h"
#include "game/demo/spinner.h"

namespace zd {

void registerGameDemoTypes() { TypeRegistry::instance().component<Spinner>("Spinner").method("Tick", &Spinner::Tick); }

}  // namespace zd
