#pragma once

namespace zd {

// Registers the component types of engine/nav/ with the TypeRegistry.
void registerNavTypes();

}  // namespace zd
