/*
 * Turns unscaled frame time into whole samples for the mixer.
 */
#include "engine/audio/silent_audio_clock.h"

#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/core/time.h"

namespace zd {

void SilentAudioClock::lateFrame(float) {
  AudioMixer& mixer = AudioMixer::main();
  if (mixer.hasDevice()) return;
  owed_ += static_cast<double>(Time::unscaledDelta()) * AudioClip::kSampleRate;
  // With 0.6 owed and 800.5 added, 801 samples advance and 0.1 carries over.
  const double whole = std::floor(owed_);
  owed_ -= whole;
  mixer.advance(static_cast<int>(whole));
}

}  // namespace zd
