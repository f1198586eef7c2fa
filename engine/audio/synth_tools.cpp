/*
 * Allocates zeroed clips for callers to mix into, then scales and fades the result in place.
 */
#include "engine/audio/synth_tools.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zd::synth {

AudioClip blank(std::string_view name, double seconds) {
  AudioClip clip;
  clip.name = std::string(name);
  clip.samples.resize(static_cast<std::size_t>(seconds * kRate));
  return clip;
}

void normalise(AudioClip& clip, float peak) {
  float loudest = 0.0f;
  for (float s : clip.samples) loudest = std::max(loudest, std::abs(s));
  // A silent clip is left alone, since dividing by its zero peak would give NaN.
  if (loudest <= 0.0f) return;
  for (float& s : clip.samples) s *= peak / loudest;
}

void fadeOut(AudioClip& clip, double seconds) {
  const std::size_t n = std::min(clip.samples.size(), static_cast<std::size_t>(seconds * kRate));
  const std::size_t start = clip.samples.size() - n;
  // For n = 4 the gains are 0.75, 0.5, 0.25 and 0.
  for (std::size_t i = 0; i < n; ++i) clip.samples[start + i] *= 1.0f - static_cast<float>(i + 1) / n;
}

}  // namespace zd::synth
