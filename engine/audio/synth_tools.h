#pragma once
// Building blocks shared by the clips the engine synthesises (clip_synth.h, music_synth.h).

#include <cstdint>
#include <numbers>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace zd::synth {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// White noise in [-1, 1] from a fixed seed: the same clip on every run and every machine.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

// A silent clip of that length.
AudioClip blank(std::string_view name, double seconds);
// Scales the clip so its loudest sample is `peak`.
void normalise(AudioClip& clip, float peak);
// Ramps the last `seconds` down to 0 so the clip ends without a click.
void fadeOut(AudioClip& clip, double seconds);

}  // namespace zd::synth
