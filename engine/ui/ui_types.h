#pragma once

namespace zd {

// Registers the component types of engine/ui/ with the TypeRegistry.
void registerUiTypes();

}  // namespace zd
