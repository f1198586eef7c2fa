/*
 * Registers the audio component by name and attaches its play and stop methods under names as
 * well.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_source.h"
#include "engine/core/type_registry.h"

namespace zd {

void registerAudioTypes() {
  TypeRegistry::instance()
      .component<AudioSource>("AudioSource")
      .method("play", &AudioSource::play)
      .method("stop", &AudioSource::stop);
}

}  // namespace zd
