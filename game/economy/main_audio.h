#pragma once
// MainAudio: the sound toggle "音效", a mute switch remembered in the settings record. On lowers
// the game mixer's master level "主声音" to -40 dB, off sets it to 1 dB; either way the flag
// `isaudio` of the settings takes the toggle's state and the settings file is written at once.
// At its first frame it sets the toggle from the stored flag and applies it; the toggle's
// onValueChanged binding calls Is开启MainAudio on every change. Hook: onFirstFrame.

#include "engine/core/component.h"
#include "engine/ui/toggle.h"
#include "game/save_store/save_system.h"

namespace zd {

class MainAudio : public Component {
 public:
  static constexpr float kOnDb = -40.0f;  // master level with the toggle on (sound lowered)
  static constexpr float kOffDb = 1.0f;   // master level with the toggle off

  Ref<SaveSystem> isaudio;  // the save store holding the settings record

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;

  // Applies the toggle on the own object: master level, settings flag, settings file.
  void Is开启MainAudio();
};

}  // namespace zd
