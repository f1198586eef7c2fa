#pragma once
// AudioMixer: mixes the playing voices into one output and exposes named float parameters in
// decibels that scale it. The game's mixer, main(), is the one the audio device plays and every
// AudioSource feeds; it exposes the master level "主声音" (kMasterParameter), 0 dB at start.
// Its parameters keep their values for the whole run, across scene loads.
//
// Thread safety: every call locks the mixer, so the main thread may play, stop and set
// parameters while the device's thread renders.
//
// Parameters: setFloat/getFloat return false for a name the mixer does not expose (and for a
// value that is not a number). Values are clamped to [kSilenceDb, kMaxDb]; kSilenceDb is silence.
//
// Voices: play() returns an id (never 0) that stays valid until the voice ends (a clip that does
// not loop ends after its last sample), is stopped or is dropped: at kMaxVoices a new voice
// replaces the oldest one. With no device the voices advance only through advance().

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace zd {

class AudioMixer {
 public:
  using VoiceId = std::uint64_t;

  static constexpr const char* kMasterParameter = "主声音";
  static constexpr float kSilenceDb = -80.0f;
  static constexpr float kMaxDb = 20.0f;
  static constexpr std::size_t kMaxVoices = 32;
  static constexpr float kLimitLevel = 0.9f;       // loudest output sample, full scale being 1
  static constexpr float kLimiterRelease = 0.25f;  // seconds for the gain to recover

  AudioMixer();  // exposes kMasterParameter at 0 dB
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // The game's mixer.
  static AudioMixer& main();
  // Linear gain of a level in decibels: 0 dB is 1, -40 dB is 0.01, kSilenceDb and below are 0.
  static float decibelsToGain(float dB);

  // Exposed parameters.
  bool setFloat(std::string_view name, float dB);
  bool getFloat(std::string_view name, float& dB) const;

  // Voices. `volume` is a linear gain (1 = the clip as recorded).
  VoiceId play(std::shared_ptr<const AudioClip> clip, float volume, bool loop);
  void stop(VoiceId voice);
  // Lowers the voice to silence over `seconds` of output, then ends it (a sound cut short without
  // a click); a voice already fading keeps the sooner end.
  void fadeOut(VoiceId voice, float seconds);
  void setVolume(VoiceId voice, float volume);
  bool isPlaying(VoiceId voice) const;
  std::size_t playingCount() const;
  // The clip names of the playing voices, oldest first (what is sounding, for tests and tools).
  std::vector<std::string> playingClips() const;

  // Output. render() writes `frames` mono samples, every voice summed and scaled by the master
  // level, then held at or under kLimitLevel by a limiter: when the mix would pass it the gain
  // drops at once to keep it there, and comes back over about kLimiterRelease seconds, so many
  // blasts at once get quieter instead of clipping. A mix that stays under the level passes
  // unchanged. renderS16() writes the same as interleaved 16-bit samples, one copy per channel.
  // Both move the voices on by `frames`.
  void render(float* out, int frames);
  void renderS16(std::int16_t* out, int frames, int channels);
  // Moves the voices on by `frames` without output (no device is playing the mixer).
  void advance(int frames);

  // Whether a device renders this mixer; while none does, AudioSource's scene advances it.
  bool hasDevice() const;
  void setHasDevice(bool hasDevice);

 private:
  struct Voice {
    VoiceId id;
    std::shared_ptr<const AudioClip> clip;
    float volume;
    bool loop;
    std::size_t position;  // next sample
    float fadeStep = 0.0f;  // volume taken off per sample while fading out, 0 when not
  };

  void mixLocked(float* out, int frames);
  void dropEndedLocked();
  // Moves a fading voice's volume on by `frames` samples.
  static void fadeLocked(Voice& v, int frames);
  Voice* findLocked(VoiceId voice);

  mutable std::mutex mutex_;
  std::map<std::string, float, std::less<>> parameters_;  // dB
  std::vector<Voice> voices_;                             // oldest first
  VoiceId nextId_ = 1;
  bool hasDevice_ = false;
  float limiterPeak_ = 0.0f;  // the loudest recent sample, decaying over kLimiterRelease
};

}  // namespace zd
