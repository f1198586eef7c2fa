/*
 * Keeps a toggle, the mixer's master level and a stored flag in step. Start-up copies the flag
 * into the toggle, then runs the same method that serves later changes, so the toggle is the one
 * source read.
 */
#include "game/economy/main_audio.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"

namespace zd {

void MainAudio::fields(FieldVisitor& v) { field(v, "isaudio", isaudio, kRequired); }

void MainAudio::onFirstFrame() {
  Toggle* toggle = entity().getComponent<Toggle>();
  if (!toggle || !isaudio) {
    Log::write("{0}: MainAudio needs a Toggle on its object and the save store in isaudio", entity().path());
    return;
  }
  // Silently: the explicit call below applies the state once.
  toggle->setIsOnWithoutNotify(isaudio->liadisAudio());
  Is开启MainAudio();
}

void MainAudio::Is开启MainAudio() {
  const Toggle* toggle = entity().getComponent<Toggle>();
  if (!toggle || !isaudio) return;
  AudioMixer& mixer = AudioMixer::main();
  if (toggle->isOn()) {
    mixer.setFloat(AudioMixer::kMasterParameter, kOnDb);
    // The flag is set before the save so that the settings are written with the new state.
    isaudio->allocation.isaudio = true;
    isaudio->SaveAllocation();
  } else {
    isaudio->allocation.isaudio = false;
    isaudio->SaveAllocation();
    mixer.setFloat(AudioMixer::kMasterParameter, kOffDb);
  }
}

}  // namespace zd
