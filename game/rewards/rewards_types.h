#pragma once

namespace zd {

// Registers the component types of game/rewards/ with the TypeRegistry.
void registerGameRewardsTypes();

}  // namespace zd
