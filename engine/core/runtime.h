#pragma once
// Runtime: the frame loop. frame(dt) runs one frame of the active scene in the documented phase
// order; pause() sends onPause to every component first thing, as focus loss and quitting do.

#include "engine/core/scene_manager.h"

namespace zd {

class Runtime {
 public:
  // Longest frame delta accepted: a longer stall is simulated as this much time.
  static constexpr float kMaxFrameDelta = 1.0f / 3.0f;

  explicit Runtime(SceneManager::Loader loader = {});

  SceneManager& scenes() { return scenes_; }
  void frame(float unscaledDelta);
  void pause(bool paused);
  long long framesRun() const { return frames_; }
  double simulatedSeconds() const { return simulated_; }
  // Fixed steps run so far and the wall-clock seconds they took (hooks, physics and contacts).
  long long fixedStepsRun() const { return fixedSteps_; }
  double fixedStepWallSeconds() const { return fixedStepWall_; }

 private:
  SceneManager scenes_;
  double accumulator_ = 0.0;
  long long frames_ = 0;
  double simulated_ = 0.0;
  long long fixedSteps_ = 0;
  double fixedStepWall_ = 0.0;
};

}  // namespace zd
