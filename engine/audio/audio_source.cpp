#include "engine/audio/audio_source.h"

#include "engine/audio/clip_library.h"
#include "engine/audio/silent_audio_clock.h"
#include "engine/core/scene.h"

namespace zd {

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::play() {
  if (!isActiveAndEnabled()) return;
  stop();
  if (clip.empty()) return;
  auto found = ClipLibrary::instance().find(clip);
  if (!found) return;
  scene().system<SilentAudioClock>();
  voice_.id = AudioMixer::main().play(std::move(found), volume, loop);
}

void AudioSource::stop() {
  if (voice_.id == 0) return;
  AudioMixer::main().stop(voice_.id);
  voice_.id = 0;
}

bool AudioSource::isPlaying() const { return voice_.id != 0 && AudioMixer::main().isPlaying(voice_.id); }

void AudioSource::setVolume(float newVolume) {
  volume = newVolume;
  if (voice_.id != 0) AudioMixer::main().setVolume(voice_.id, volume);
}

}  // namespace zd
