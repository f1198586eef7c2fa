#include "engine/audio/note_score.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "engine/audio/synth_tools.h"

namespace zd {
namespace {

using namespace synth;

double hertz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// sin(2π·cycles) for cycles ≥ 0 from a table, linearly interpolated: music is minutes of summed
// partials, and std::sin for each would make the first lobby load wait a quarter of a second.
constexpr int kSineSize = 4096;
const std::array<float, kSineSize + 1> kSineTable = [] {
  std::array<float, kSineSize + 1> t{};
  for (int i = 0; i <= kSineSize; ++i) t[i] = static_cast<float>(std::sin(kTwoPi * i / kSineSize));
  return t;
}();

double sineOfFraction(double fraction) {  // fraction in [0, 1)
  const double at = fraction * kSineSize;
  const int i = std::min(static_cast<int>(at), kSineSize - 1);
  const double f = at - i;
  return kSineTable[i] + f * (kSineTable[i + 1] - kSineTable[i]);
}

double sine(double cycles) { return sineOfFraction(cycles - static_cast<double>(static_cast<std::int64_t>(cycles))); }

// A sine at a fixed frequency, one sample at a time from phase 0.
class Oscillator {
 public:
  Oscillator() = default;
  explicit Oscillator(double hz) : step_(hz / kRate) {}
  double next() {
    const double s = sineOfFraction(phase_);
    phase_ += step_;
    if (phase_ >= 1.0) phase_ -= std::floor(phase_);
    return s;
  }

 private:
  double phase_ = 0.0;
  double step_ = 0.0;
};

// exp(-rate·t), one sample at a time from 1: a product per sample instead of an exponential.
class Decay {
 public:
  explicit Decay(double rate) : factor_(std::exp(-rate / kRate)) {}
  double next() {
    const double v = value_;
    value_ *= factor_;
    return v;
  }

 private:
  double value_ = 1.0;
  double factor_;
};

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

// One note of an instrument, sample by sample from its onset.
class Voice {
 public:
  Voice(const Note& note, double heldSeconds, std::uint32_t seed)
      : instrument_(note.instrument), hz_(hertz(note.midi)), held_(heldSeconds), noise_(seed) {
    switch (instrument_) {
      case Instrument::Bass: partials({1.0, 0.5, 0.25}); break;
      case Instrument::Pluck: partials({1.0, 0.4, 0.15, 0.05}); break;
      case Instrument::Brass: partials({1.0, 0.6, 0.45, 0.3, 0.2, 0.12}); break;
      case Instrument::Pad:
        count_ = 3;
        oscillators_[0] = Oscillator(hz_ * 0.997);
        oscillators_[1] = Oscillator(hz_ * 1.003);
        oscillators_[2] = Oscillator(hz_ * 2.0);
        break;
      case Instrument::Snare:
        count_ = 1;
        oscillators_[0] = Oscillator(190.0);
        break;
      default: break;
    }
  }

  double next() {
    const double u = static_cast<double>(i_++) * (1.0 / kRate);
    switch (instrument_) {
      case Instrument::Bass: return rise(u, 0.005) * release(u, release_) * decay_.next() * harmonics(1.0);
      case Instrument::Pluck: return rise(u, 0.003) * slowDecay_.next() * harmonics(1.0);
      case Instrument::Pad: {
        const double fade = release(u, fade_);
        const double detuned = oscillators_[0].next() + oscillators_[1].next() + 0.3 * oscillators_[2].next();
        return rise(u, 0.2) * fade * 0.5 * detuned;
      }
      case Instrument::Brass: {
        // Bright at the attack, mellowing as it is held: the overtones above the first fade.
        const double bright = 0.35 + 0.65 * brightness_.next();
        const double first = levels_[0] * oscillators_[0].next();
        return rise(u, 0.03) * release(u, release_) * (first + harmonics(bright, 1));
      }
      case Instrument::Kick: {
        // The pitch falls from 150 Hz to 45 Hz; the phase is its integral.
        constexpr double kFall = 25.0;
        const double phase = 45.0 * u + (105.0 / kFall) * (1.0 - pitchFall_.next());
        return rise(u, 0.002) * kickDecay_.next() * sine(phase);
      }
      case Instrument::Snare:
        return rise(u, 0.001) * (0.8 * noise_.next() * snareNoise_.next() +
                                 0.4 * oscillators_[0].next() * snareTone_.next());
      case Instrument::Hat: {
        const float white = noise_.next();
        const double high = white - previous_;  // high-passed: no body, only the tick
        previous_ = white;
        return 0.5 * high * hatDecay_.next();
      }
      case Instrument::Rumble:
        dark_ += 0.04f * (noise_.next() - dark_);
        return rise(u, 0.01) * 4.0 * dark_ * decay_.next();
    }
    return 0.0;
  }

 private:
  static constexpr int kMaxPartials = 6;
  static double rise(double u, double seconds) { return std::min(1.0, u * (1.0 / seconds)); }
  // 1 while held, then a decay of that speed.
  double release(double u, Decay& after) const { return u < held_ ? 1.0 : after.next(); }
  void partials(std::initializer_list<double> levels) {
    for (double level : levels) {
      levels_[count_] = level;
      oscillators_[count_] = Oscillator(hz_ * (count_ + 1));
      ++count_;
    }
  }
  // The sum of the partials from `first` on, scaled by `scale`.
  double harmonics(double scale, int first = 0) {
    double sum = 0.0;
    for (int k = first; k < count_; ++k) sum += levels_[k] * oscillators_[k].next();
    return scale * sum;
  }

  Instrument instrument_;
  double hz_;
  double held_;
  Noise noise_;
  std::int64_t i_ = 0;  // samples since the onset
  int count_ = 0;
  std::array<Oscillator, kMaxPartials> oscillators_{};
  std::array<double, kMaxPartials> levels_{};
  Decay release_{1.0 / 0.05}, fade_{1.0 / 0.15};
  Decay decay_{2.5}, slowDecay_{7.0}, brightness_{4.0};
  Decay pitchFall_{25.0}, kickDecay_{11.0};
  Decay snareNoise_{18.0}, snareTone_{30.0}, hatDecay_{60.0};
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
      const double edge = std::min(1.0, static_cast<double>(length - i) * (1.0 / (0.01 * kRate)));
      clip.samples[at] += static_cast<float>(note.velocity * edge * voice.next());
    }
  }
  normalise(clip, peak);
  if (!score.loop) fadeOut(clip, 0.1);
  return clip;
}

}  // namespace zd
