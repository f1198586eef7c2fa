/*
 * Turns battle events into stings, keeping one voice slot for each kind so that a kind cannot
 * overlap itself while different kinds can. The subscriptions made in onCreate all lead to sting,
 * and the end and resume events also stop and restart the music on this object.
 */
#include "game/battle/battle_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/scene_sound.h"
#include "engine/core/entity.h"
#include "game/events/battle_events.h"

namespace zd {

void BattleSound::onCreate() {
  BattleEvents& events = BattleEvents::of(scene());
  waves_ = events.waveStarted.connect([this](int) { sting(Sting::Wave); });
  boss_ = events.bossWoke.connect([this](Entity&) { sting(Sting::Boss); });
  buildings_ = events.buildingDestroyed.connect([this](Entity&) { sting(Sting::Building); });
  ends_ = events.battleEnded.connect([this](BattleResult result) {
    if (auto* music = entity().getComponent<AudioSource>()) music->stop();
    sting(result == BattleResult::Victory ? Sting::Victory : Sting::Defeat);
  });
  resumes_ = events.battleResumed.connect([this] {
    if (auto* music = entity().getComponent<AudioSource>()) music->play();
  });
}

void BattleSound::onDestroy() {
  // A slot of 0 means that sting has not been played.
  for (AudioMixer::VoiceId voice : *voices_)
    if (voice != 0) AudioMixer::main().fadeOut(voice, kLeaveFade);
}

void BattleSound::sting(Sting which) {
  // The order must match the Sting enum, because one index picks both the clip and its voice slot.
  static constexpr std::array<const char*, kStingCount> kClips{kWaveSting, kBossSting, kBuildingSting, kVictorySting,
                                                               kDefeatSting};
  AudioMixer::VoiceId& voice = (*voices_)[static_cast<std::size_t>(which)];
  if (voice != 0 && AudioMixer::main().isPlaying(voice)) return;
  voice = playInScene(scene(), kClips[static_cast<std::size_t>(which)], kStingVolume, false);
}

}  // namespace zd
