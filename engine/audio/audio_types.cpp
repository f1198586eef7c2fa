#include "engine/audio/audio_types.h"

#include "engine/core/type_registry.h"

namespace zd {

void registerAudioTypes() {}

}  // namespace zd
