#pragma once
// The battle through the engine: a scene built in code, monsters instantiated from a template
// tree with a kinematic body, colliders, a NavAgent and components, run by zd::Runtime.

#include <memory>

#include "bench/battle_floor/battle_layout.h"

namespace bench {

std::unique_ptr<Battle> makeEngineBattle(const Layout& layout);

}  // namespace bench
