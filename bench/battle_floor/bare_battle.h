#pragma once
// The battle on bare Bullet and DetourCrowd calls: plain arrays for the monsters, the contact
// pairs diffed by hand, no scene, components or frame loop.

#include <memory>

#include "bench/battle_floor/battle_layout.h"

namespace bench {

std::unique_ptr<Battle> makeBareBattle(const Layout& layout);

}  // namespace bench
