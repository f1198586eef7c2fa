#pragma once
// AudioSource: plays one clip of the ClipLibrary through the game's mixer (AudioMixer::main()),
// so the master level "主声音" scales it. Hooks: onEnable plays when playOnAwake is set;
// onDisable (the source switched off, its entity hidden or destroyed, the scene replaced) stops it.
//
// play() starts the clip from the beginning, cutting the source's previous sound; it does
// nothing on a source that is not active and enabled, or whose clip is not found (logged once
// per name by the library). The playing sound is not copied with the entity.

#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"

namespace zd {

class AudioSource : public Component {
 public:
  std::string clip;          // a ClipLibrary name: "explosion", "coin", "click", "fuse" or a WAV file's
  float volume = 1.0f;       // linear gain, 0 to 1
  bool loop = false;         // starts again at the end until stopped
  bool playOnAwake = false;  // plays each time the source becomes active and enabled

  void fields(FieldVisitor& v) override {
    field(v, "clip", clip);
    field(v, "volume", volume);
    field(v, "loop", loop);
    field(v, "playOnAwake", playOnAwake);
  }
  void onEnable() override;
  void onDisable() override;

  void play();
  void stop();
  bool isPlaying() const;
  // Sets `volume`, also for the sound playing now.
  void setVolume(float newVolume);

 private:
  // The mixer voice of the sound playing now; a copied source starts without one.
  struct Voice {
    AudioMixer::VoiceId id = 0;
    Voice() = default;
    Voice(const Voice&) {}
    Voice& operator=(const Voice&) { return *this; }
  };
  Voice voice_;
};

}  // namespace zd
