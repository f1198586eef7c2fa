#pragma once
// The battle on bare Bullet and DetourCrowd calls: plain arrays for the monsters, the contact
// pairs diffed by hand, no scene, components or frame loop. It asks Bullet for exactly what the
// engine asks for: the same pairs (its solid pairs all have a listener, the monster root, so the
// engine's rule for unheard solid pairs drops none of them) and the engine's closed-form
// sphere-box contact, and it steps the crowd at the engine's navigation rate, the monsters
// gliding between its steps as the engine's agents do: the same work as the engine's battle.

#include <memory>

#include "bench/battle_floor/battle_layout.h"

namespace bench {

std::unique_ptr<Battle> makeBareBattle(const Layout& layout);

}  // namespace bench
