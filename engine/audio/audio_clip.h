#pragma once
// AudioClip: a sound ready to mix, mono float samples in [-1, 1] at the mixer's rate.
// Clips are immutable once built and shared between the library and the voices playing them.

#include <string>
#include <vector>

namespace zd {

struct AudioClip {
  static constexpr int kSampleRate = 44100;  // samples per second of every clip and of the mix

  std::string name;
  std::vector<float> samples;

  double seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

}  // namespace zd
