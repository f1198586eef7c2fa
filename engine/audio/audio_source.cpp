/*
 * Tracks its current sound by mixer voice id, 0 meaning none, and passes stop and volume calls on
 * to that voice.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/scene_sound.h"

namespace zd {

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::play() {
  if (!isActiveAndEnabled()) return;
  // Stopping before the empty check means play() with no clip name still silences the previous
  // sound.
  stop();
  if (clip.empty()) return;
  voice_.id = playInScene(scene(), clip, volume, loop);
}

void AudioSource::stop() {
  if (voice_.id == 0) return;
  AudioMixer::main().stop(voice_.id);
  voice_.id = 0;
}

// A voice can end by itself and leave its id here, so the mixer has to be asked.
bool AudioSource::isPlaying() const { return voice_.id != 0 && AudioMixer::main().isPlaying(voice_.id); }

void AudioSource::setVolume(float newVolume) {
  volume = newVolume;
  if (voice_.id != 0) AudioMixer::main().setVolume(voice_.id, volume);
}

}  // namespace zd
