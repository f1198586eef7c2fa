#pragma once

namespace zd {

// Registers the component types of engine/render/ with the TypeRegistry.
void registerRenderTypes();

}  // namespace zd
