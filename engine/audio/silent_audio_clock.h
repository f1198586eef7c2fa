#pragma once
// Moves the game's mixer on with the frames while no device plays it (a headless run, a test,
// a machine without sound), so clips still end and isPlaying() means the same as with sound.
// Created by the first AudioSource that plays in a scene. Audio ignores the time scale: it
// advances by the unscaled frame delta.

#include "engine/core/scene_system.h"

namespace zd {

class Scene;

class SilentAudioClock : public SceneSystem {
 public:
  explicit SilentAudioClock(Scene&) {}
  void lateFrame(float dt) override;

 private:
  double owed_ = 0.0;  // samples not yet advanced, below one
};

}  // namespace zd
