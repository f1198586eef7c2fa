#pragma once
// BattleSound: the battle's music and stings. The AudioSource on its own object plays the music
// loop; this component plays a sting on each of the battle's events: a wave starting, the zone B
// boss waking, a building destroyed, and the battle won or lost, which also ends the music so
// the fanfare stands alone; the endless mode playing on past its victory starts the music again.
// A sting still sounding is not started again on top of itself (five buildings falling in one
// blast give one crash). Leaving the battle fades out the stings still sounding within
// kLeaveFade, so a fanfare does not play on in the next scene (the music, an AudioSource, stops
// with its scene). Everything goes through the game's mixer, so the sound toggle "音效" lowers it
// with the rest. Hooks: onCreate, onDestroy.

#include <array>

#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"
#include "engine/core/runtime_state.h"
#include "engine/core/signal.h"

namespace zd {

class BattleSound : public Component {
 public:
  static constexpr const char* kWaveSting = "wave-start";
  static constexpr const char* kBossSting = "boss";
  static constexpr const char* kBuildingSting = "building-down";
  static constexpr const char* kVictorySting = "victory";
  static constexpr const char* kDefeatSting = "defeat";
  static constexpr float kStingVolume = 0.9f;  // linear gain; the music sits lower, set in content
  static constexpr float kLeaveFade = 0.25f;   // seconds

  void onCreate() override;
  void onDestroy() override;

 private:
  enum class Sting { Wave, Boss, Building, Victory, Defeat };
  static constexpr std::size_t kStingCount = 5;
  void sting(Sting which);

  Subscription waves_;
  Subscription boss_;
  Subscription buildings_;
  Subscription ends_;
  Subscription resumes_;
  RuntimeState<std::array<AudioMixer::VoiceId, kStingCount>> voices_;  // each sting's last play
};

}  // namespace zd
