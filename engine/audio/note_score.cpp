#include "engine/audio/note_score.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/synth_tools.h"

namespace zd {
namespace {

using namespace synth;

double hertz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// sin(2π·cycles) from a table, linearly interpolated: music is minutes of summed partials, and
// std::sin for each would make the first lobby load wait a quarter of a second.
double sine(double cycles) {
  constexpr int kSize = 4096;
  static const std::array<float, kSize + 1> table = [] {
    std::array<float, kSize + 1> t{};
    for (int i = 0; i <= kSize; ++i) t[i] = static_cast<float>(std::sin(kTwoPi * i / kSize));
    return t;
  }();
  const double at = (cycles - std::floor(cycles)) * kSize;
  const int i = std::min(static_cast<int>(at), kSize - 1);
  const double f = at - i;
  return table[i] + f * (table[i + 1] - table[i]);
}

// Seconds a note of each instrument sounds past the end of its held length.
double tailSeconds(Instrument instrument) {
  switch (instrument) {
    case Instrument::Pad: return 0.6;
    case Instrument::Pluck: return 0.5;
    case Instrument::Rumble: return 1.0;
    case Instrument::Kick: return 0.4;
    case Instrument::Snare: return 0.25;
    case Instrument::Hat: return 0.06;
    case Instrument::Bass:
    case Instrument::Brass: return 0.15;
  }
  return 0.0;
}

// One note of an instrument: sample by sample, since its onset.
class Voice {
 public:
  Voice(const Note& note, double heldSeconds, std::uint32_t seed)
      : instrument_(note.instrument), hz_(hertz(note.midi)), held_(heldSeconds), noise_(seed) {}

  double sample(double u) {
    const double release = u < held_ ? 1.0 : std::exp(-(u - held_) / 0.05);
    switch (instrument_) {
      case Instrument::Bass:
        return rise(u, 0.005) * release * std::exp(-u * 2.5) * harmonics(u, {1.0, 0.5, 0.25});
      case Instrument::Pluck:
        return rise(u, 0.003) * std::exp(-u * 7.0) * harmonics(u, {1.0, 0.4, 0.15, 0.05});
      case Instrument::Pad: {
        const double fade = u < held_ ? 1.0 : std::exp(-(u - held_) / 0.15);
        const double detuned = sine(hz_ * 0.997 * u) + sine(hz_ * 1.003 * u) + 0.3 * sine(hz_ * 2.0 * u);
        return rise(u, 0.2) * fade * 0.5 * detuned;
      }
      case Instrument::Brass: {
        // Bright at the attack, mellowing as it is held.
        const double bright = 0.35 + 0.65 * std::exp(-u * 4.0);
        return rise(u, 0.03) * release *
               harmonics(u, {1.0, 0.6 * bright, 0.45 * bright, 0.3 * bright, 0.2 * bright, 0.12 * bright});
      }
      case Instrument::Kick: {
        // The pitch falls from 150 Hz to 45 Hz; the phase is its integral.
        constexpr double kFall = 25.0;
        const double phase = 45.0 * u + (105.0 / kFall) * (1.0 - std::exp(-kFall * u));
        return rise(u, 0.002) * std::exp(-u * 11.0) * sine(phase);
      }
      case Instrument::Snare:
        return rise(u, 0.001) * (0.8 * noise_.next() * std::exp(-u * 18.0) +
                                 0.4 * sine(190.0 * u) * std::exp(-u * 30.0));
      case Instrument::Hat: {
        const float white = noise_.next();
        const double high = white - previous_;  // high-passed: no body, only the tick
        previous_ = white;
        return 0.5 * high * std::exp(-u * 60.0);
      }
      case Instrument::Rumble:
        dark_ += 0.04f * (noise_.next() - dark_);
        return rise(u, 0.01) * 4.0 * dark_ * std::exp(-u * 2.5);
    }
    return 0.0;
  }

 private:
  static double rise(double u, double seconds) { return std::min(1.0, u / seconds); }
  double harmonics(double u, std::initializer_list<double> levels) const {
    double sum = 0.0;
    int k = 1;
    for (double level : levels) sum += level * sine(hz_ * k++ * u);
    return sum;
  }

  Instrument instrument_;
  double hz_;
  double held_;
  Noise noise_;
  float previous_ = 0.0f;
  float dark_ = 0.0f;
};

}  // namespace

AudioClip renderScore(std::string_view name, const NoteScore& score, float peak) {
  const double secondsPerBeat = 60.0 / score.bpm;
  AudioClip clip = blank(name, score.beats * secondsPerBeat + (score.loop ? 0.0 : 1.0));
  const std::size_t size = clip.samples.size();
  std::uint32_t seed = 0x5eed1000u;
  for (const Note& note : score.notes) {
    const double held = note.beats * secondsPerBeat;
    Voice voice(note, held, ++seed);
    const auto start = static_cast<std::size_t>(note.beat * secondsPerBeat * kRate);
    const auto length = static_cast<std::size_t>((held + tailSeconds(note.instrument)) * kRate);
    for (std::size_t i = 0; i < length; ++i) {
      std::size_t at = start + i;
      if (at >= size) {
        if (!score.loop) break;
        at %= size;
      }
      // The last 10 ms ramp down, so a cut tail does not click.
      const double edge = std::min(1.0, static_cast<double>(length - i) / (0.01 * kRate));
      clip.samples[at] += static_cast<float>(note.velocity * edge * voice.sample(i / kRate));
    }
  }
  normalise(clip, peak);
  if (!score.loop) fadeOut(clip, 0.1);
  return clip;
}

}  // namespace zd
