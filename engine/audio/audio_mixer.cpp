/*
 * Output runs from renderS16() through render() to mixLocked(), which sums the voices before the
 * master gain and limiter are applied. Without a device, advance() moves the same voices under the
 * same fade and end rules. The Locked helpers expect mutex_ to be held already; it is not
 * recursive, so they must not call the public methods that lock it.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace zd {

AudioMixer::AudioMixer() { parameters_[kMasterParameter] = 0.0f; }

AudioMixer& AudioMixer::main() {
  static AudioMixer mixer;
  return mixer;
}

float AudioMixer::decibelsToGain(float dB) {
  if (dB <= kSilenceDb) return 0.0f;
  // Amplitude decibels: -40 / 20 = -2 gives 10^-2 = 0.01, and the cap of 20 dB gives a gain of 10.
  return std::pow(10.0f, std::min(dB, kMaxDb) / 20.0f);
}

bool AudioMixer::setFloat(std::string_view name, float dB) {
  // Rejected before the clamp, because std::clamp would let a NaN through into the gain.
  if (!std::isfinite(dB)) return false;
  std::lock_guard lock(mutex_);
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  it->second = std::clamp(dB, kSilenceDb, kMaxDb);
  return true;
}

bool AudioMixer::getFloat(std::string_view name, float& dB) const {
  std::lock_guard lock(mutex_);
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  dB = it->second;
  return true;
}

AudioMixer::VoiceId AudioMixer::play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  // Refusing empty clips here keeps advance() from taking a remainder by zero on a looping voice.
  if (!clip || clip->samples.empty()) return 0;
  std::lock_guard lock(mutex_);
  // Voices are appended in order, so the front is the oldest; it is dropped even if it loops.
  if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
  const VoiceId id = nextId_++;
  voices_.push_back({id, std::move(clip), std::max(volume, 0.0f), loop, 0});
  return id;
}

void AudioMixer::stop(VoiceId voice) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void AudioMixer::fadeOut(VoiceId voice, float seconds) {
  std::lock_guard lock(mutex_);
  Voice* v = findLocked(voice);
  if (!v) return;
  // A volume of 1 over 0.5 seconds spreads across 22050 samples, about 0.000045 each. The floor of
  // one sample turns zero or negative seconds into an end after one sample instead of a division
  // by zero.
  const float step = v->volume / std::max(seconds * AudioClip::kSampleRate, 1.0f);
  v->fadeStep = std::max(v->fadeStep, step);
}

void AudioMixer::setVolume(VoiceId voice, float volume) {
  std::lock_guard lock(mutex_);
  if (Voice* v = findLocked(voice)) v->volume = std::max(volume, 0.0f);
}

bool AudioMixer::isPlaying(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  return std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

std::size_t AudioMixer::playingCount() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

std::vector<std::string> AudioMixer::playingClips() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const Voice& v : voices_) names.push_back(v.clip->name);
  return names;
}

void AudioMixer::render(float* out, int frames) {
  std::fill(out, out + frames, 0.0f);
  std::lock_guard lock(mutex_);
  mixLocked(out, frames);
  // The lookup needs no check: the constructor inserts the master parameter and nothing erases it.
  const float gain = decibelsToGain(parameters_.find(kMasterParameter)->second);
  // Per-sample factor that lets the peak fall to 1/e in 0.25 * 44100 = 11025 samples.
  static const float kDecay = std::exp(-1.0f / (kLimiterRelease * AudioClip::kSampleRate));
  for (int i = 0; i < frames; ++i) {
    const float s = out[i] * gain;
    // The peak follows a louder sample at once, so s * kLimitLevel / peak stays at the level (the
    // clamp only takes off the float rounding).
    limiterPeak_ = std::max(std::abs(s), limiterPeak_ * kDecay);
    // With a peak of 1.8 the gain is 0.9 / 1.8 = 0.5, so a sample of 1.8 leaves as 0.9 and a
    // following 0.6 as about 0.3 until the peak decays.
    if (limiterPeak_ > kLimitLevel) out[i] = std::clamp(s * (kLimitLevel / limiterPeak_), -kLimitLevel, kLimitLevel);
    else out[i] = s;
  }
}

void AudioMixer::renderS16(std::int16_t* out, int frames, int channels) {
  constexpr int kChunk = 256;
  float mono[kChunk];
  for (int done = 0; done < frames;) {
    const int n = std::min(kChunk, frames - done);
    // Each chunk takes the lock separately, so a play or stop from another thread can land between
    // chunks of one buffer.
    render(mono, n);
    for (int i = 0; i < n; ++i) {
      // The limiter holds samples within 0.9, so the result stays near 29490 at most and fits 16
      // bits.
      const auto s = static_cast<std::int16_t>(std::lround(mono[i] * 32767.0f));
      for (int c = 0; c < channels; ++c) *out++ = s;
    }
    done += n;
  }
}

void AudioMixer::advance(int frames) {
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    const std::size_t size = v.clip->samples.size();
    // A loop wraps by remainder: position 900 plus 300 frames in a 1000-sample clip gives 200.
    // Other voices stop at the clip's size, which marks them as ended.
    v.position = v.loop ? (v.position + frames) % size : std::min(v.position + frames, size);
    fadeLocked(v, frames);
  }
  dropEndedLocked();
}

bool AudioMixer::hasDevice() const {
  std::lock_guard lock(mutex_);
  return hasDevice_;
}

void AudioMixer::setHasDevice(bool hasDevice) {
  std::lock_guard lock(mutex_);
  hasDevice_ = hasDevice;
}

// Adds every voice's next `frames` samples to `out` and moves the voices on.
void AudioMixer::mixLocked(float* out, int frames) {
  for (Voice& v : voices_) {
    const std::vector<float>& samples = v.clip->samples;
    for (int i = 0; i < frames; ++i) {
      if (v.position >= samples.size()) {
        if (!v.loop) break;
        v.position = 0;
      }
      // Applies the fade sample by sample, while v.volume itself changes only in fadeLocked()
      // after the block; lowering it here as well would fade twice.
      out[i] += samples[v.position] * std::max(v.volume - v.fadeStep * static_cast<float>(i), 0.0f);
      ++v.position;
    }
    fadeLocked(v, frames);
  }
  dropEndedLocked();
}

void AudioMixer::fadeLocked(Voice& v, int frames) {
  if (v.fadeStep <= 0.0f) return;
  v.volume -= v.fadeStep * static_cast<float>(frames);
  if (v.volume < 0.5f * v.fadeStep) v.volume = 0.0f;  // the float rounding of the last step
}

void AudioMixer::dropEndedLocked() {
  std::erase_if(voices_, [](const Voice& v) {
    // The fadeStep test keeps a voice that was merely set to volume 0 alive, so it can be turned
    // up again.
    return (!v.loop && v.position >= v.clip->samples.size()) || (v.fadeStep > 0.0f && v.volume <= 0.0f);
  });
}

AudioMixer::Voice* AudioMixer::findLocked(VoiceId voice) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
  // The pointer is into voices_, so it is good only while the lock is held and no voice is added
  // or erased.
  return it == voices_.end() ? nullptr : &*it;
}

}  // namespace zd
