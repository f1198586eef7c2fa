#pragma once
// Plays a ClipLibrary clip (clip_library.h) through the game's mixer for a scene, once or looping
// until stopped. While no device plays the mixer, the scene's SilentAudioClock moves the voice
// on with the frames, so it ends as it would with sound. Main thread only.

#include <string_view>

#include "engine/audio/audio_mixer.h"

namespace zd {

class Scene;

// The voice playing, or 0 when no clip has that name.
AudioMixer::VoiceId playInScene(Scene& scene, std::string_view clip, float volume, bool loop);

}  // namespace zd
