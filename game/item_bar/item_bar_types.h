#pragma once

namespace zd {

// Registers the component types of game/item_bar/ with the TypeRegistry.
void registerGameItemBarTypes();

}  // namespace zd
