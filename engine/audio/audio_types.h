#pragma once

namespace zd {

// Registers the component types of engine/audio/ with the TypeRegistry.
void registerAudioTypes();

}  // namespace zd
