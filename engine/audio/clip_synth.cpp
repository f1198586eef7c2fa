#include "engine/audio/clip_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/music_synth.h"
#include "engine/audio/synth_tools.h"

namespace zd {
namespace {

using namespace synth;

// A clip of `seconds` whose samples are wave(t) in time order (t in seconds), scaled to `peak`
// and faded out over its last `fade` seconds.
template <typename Wave>
AudioClip shaped(std::string_view name, double seconds, float peak, double fade, Wave wave) {
  AudioClip clip = blank(name, seconds);
  for (std::size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = static_cast<float>(wave(i / kRate));
  normalise(clip, peak);
  fadeOut(clip, fade);
  return clip;
}

AudioClip explosion() {
  Noise noise(0x5eed0001u);
  double phase = 0.0;
  float dark = 0.0f;  // low-passed noise
  return shaped("explosion", 1.1, 0.9f, 0.05, [&](double t) {
    const double attack = std::min(1.0, t / 0.004);
    // The noise filter closes as the blast fades: a bright crack, then a rumble.
    const float cutoff = static_cast<float>(0.03 + 0.5 * std::exp(-t * 6.0));
    dark += cutoff * (noise.next() - dark);
    const double rumble = dark * attack * std::exp(-t * 3.2);
    // The thump falls from 90 Hz to 35 Hz.
    phase += (35.0 + 55.0 * std::exp(-t * 8.0)) / kRate;
    const double thump = std::sin(kTwoPi * phase) * attack * std::exp(-t * 4.5);
    return 1.6 * rumble + 0.8 * thump;
  });
}

// A bell-like tone that starts at `start` seconds: a partial an octave up, a quick decay.
double bell(double t, double start, double hz) {
  if (t < start) return 0.0;
  const double u = t - start;
  const double envelope = std::min(1.0, u / 0.002) * std::exp(-u * 9.0);
  return envelope * (std::sin(kTwoPi * hz * u) + 0.3 * std::sin(kTwoPi * 2.0 * hz * u));
}

AudioClip coin() {
  return shaped("coin", 0.4, 0.8f, 0.02, [](double t) { return bell(t, 0.0, 988.0) + bell(t, 0.07, 1319.0); });
}

AudioClip click() {
  Noise noise(0x5eed0003u);
  return shaped("click", 0.03, 0.6f, 0.003, [&](double t) {
    return std::sin(kTwoPi * 2000.0 * t) * std::exp(-t * 200.0) + 0.5 * noise.next() * std::exp(-t * 400.0);
  });
}

AudioClip fuse() {
  AudioClip clip = blank("fuse", 1.0);
  Noise noise(0x5eed0004u);
  float previous = 0.0f;
  float hiss = 0.0f;
  float crackle = 0.0f;  // the current pop, decaying
  // Pops may not start in the last 5 ms, so none is cut at the loop point.
  const std::size_t lastPop = clip.samples.size() - static_cast<std::size_t>(0.005 * kRate);
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    const float white = noise.next();
    // High-passed noise with a little smoothing: a hiss without rumble or fizz.
    hiss += 0.6f * ((white - previous) - hiss);
    previous = white;
    if (i < lastPop && noise.next() > 0.9986f) crackle = 1.0f;  // about 30 pops a second
    crackle *= 0.985f;
    clip.samples[i] = 0.5f * hiss + crackle * noise.next();
  }
  // Steady level with no fades, so the clip loops without a seam.
  normalise(clip, 0.6f);
  return clip;
}

// A string of sharp pops at uneven gaps, each a crack of noise with a short ring.
AudioClip firecrackers() {
  AudioClip clip = blank("firecrackers", 1.6);
  Noise noise(0x5eed0005u);
  double nextPop = 0.0;
  float pop = 0.0f;   // the current pop's envelope
  double ring = 0.0;  // its ringing tone's phase
  double pitch = 0.0;
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    const double t = i / kRate;
    if (t >= nextPop && t < 1.5) {
      pop = 1.0f;
      pitch = 500.0 + 700.0 * (0.5 + 0.5 * noise.next());
      nextPop = t + 0.04 + 0.05 * (0.5 + 0.5 * noise.next());
    }
    pop *= 0.9985f;
    ring += pitch / kRate;
    clip.samples[i] = pop * (0.8f * noise.next() + 0.3f * static_cast<float>(std::sin(kTwoPi * ring)));
  }
  normalise(clip, 0.8f);
  fadeOut(clip, 0.05);
  return clip;
}

// Ice forming: a glassy shimmer of high partials over a crackle that thins out.
AudioClip frost() {
  Noise noise(0x5eed0006u);
  float crackle = 0.0f;
  return shaped("frost", 1.2, 0.7f, 0.1, [&](double t) {
    if (noise.next() > 0.995f - 0.004f * static_cast<float>(t)) crackle = 1.0f;
    crackle *= 0.97f;
    const double shimmer = std::sin(kTwoPi * 2637.0 * t) + 0.6 * std::sin(kTwoPi * 3520.0 * t + 1.0) +
                           0.4 * std::sin(kTwoPi * 4186.0 * t + 2.0);
    const double swell = std::min(1.0, t / 0.05) * std::exp(-t * 2.5);
    return 0.35 * shimmer * swell + crackle * noise.next() * std::exp(-t * 1.5);
  });
}

// Gas escaping: a soft hiss that swells and slowly dies.
AudioClip gas() {
  Noise noise(0x5eed0007u);
  float previous = 0.0f, hiss = 0.0f;
  return shaped("gas", 2.0, 0.6f, 0.3, [&](double t) {
    const float white = noise.next();
    hiss += 0.35f * ((white - previous) - hiss);
    previous = white;
    return hiss * std::min(1.0, t / 0.15) * std::exp(-t * 0.8);
  });
}

// Something thrown past: noise whose pitch rises and falls as it passes.
AudioClip whoosh() {
  Noise noise(0x5eed0008u);
  float band = 0.0f;
  return shaped("whoosh", 0.5, 0.6f, 0.05, [&](double t) {
    const float cutoff = static_cast<float>(0.05 + 0.4 * std::sin(std::numbers::pi * t / 0.5));
    band += cutoff * (noise.next() - band);
    return band * std::sin(std::numbers::pi * t / 0.5);
  });
}

}  // namespace

std::optional<AudioClip> synthesiseClip(std::string_view name) {
  if (name == "explosion") return explosion();
  if (name == "coin") return coin();
  if (name == "click") return click();
  if (name == "fuse") return fuse();
  if (name == "firecrackers") return firecrackers();
  if (name == "frost") return frost();
  if (name == "gas") return gas();
  if (name == "whoosh") return whoosh();
  return synthesiseMusic(name);
}

}  // namespace zd
