/*
 * Looks the clip up first, so an unknown name returns 0 before the scene's clock or the mixer is
 * touched.
 */
#include "engine/audio/scene_sound.h"

#include "engine/audio/clip_library.h"
#include "engine/audio/silent_audio_clock.h"
#include "engine/core/scene.h"

namespace zd {

AudioMixer::VoiceId playInScene(Scene& scene, std::string_view clip, float volume, bool loop) {
  auto found = ClipLibrary::instance().find(clip);
  if (!found) return 0;
  scene.system<SilentAudioClock>();
  return AudioMixer::main().play(std::move(found), volume, loop);
}

}  // namespace zd
