#pragma once

namespace zd {

// Registers the component types of engine/platform/ with the TypeRegistry.
void registerPlatformTypes();

}  // namespace zd
