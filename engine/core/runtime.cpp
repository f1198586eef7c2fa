#include "engine/core/runtime.h"

#include <algorithm>
#include <chrono>

#include "engine/core/task_queue.h"
#include "engine/core/time.h"

namespace zd {

Runtime::Runtime(SceneManager::Loader loader) : scenes_(std::move(loader)) {
  // A new loop starts a new clock.
  Time::delta_ = Time::unscaledDelta_ = 0.0f;
  Time::scale_ = 1.0f;
  Time::time_ = 0.0;
  Time::inFixedStep_ = false;
}

void Runtime::frame(float unscaledDelta) {
  const float unscaled = std::clamp(unscaledDelta, 0.0f, kMaxFrameDelta);
  const float scaled = unscaled * Time::scale();
  Time::unscaledDelta_ = unscaled;
  Time::delta_ = scaled;
  Time::time_ += scaled;
  ++frames_;
  simulated_ += scaled;

  // Answers of asynchronous steps resume here, on the main thread, before the scene's hooks.
  TaskQueue::drain();

  if (Scene* scene = scenes_.activeScene()) {
    scene->beginFrame(scaled);
    scene->runFirstFrames();
    accumulator_ += scaled;
    // A small tolerance keeps 50 steps per simulated second despite rounding of the deltas.
    while (accumulator_ >= Time::kFixedStep - 1e-5) {
      accumulator_ -= Time::kFixedStep;
      const auto began = std::chrono::steady_clock::now();
      Time::inFixedStep_ = true;
      scene->runFixedStep(Time::kFixedStep);
      Time::inFixedStep_ = false;
      fixedStepWall_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
      ++fixedSteps_;
    }
    scene->runFrame(scaled);
    scene->runDelayedCalls();
    scene->runLateSystems(scaled);
    scene->runDestructions();
  }
  scenes_.applyPendingLoad();
}

void Runtime::pause(bool paused) {
  if (Scene* scene = scenes_.activeScene()) scene->sendPause(paused);
}

}  // namespace zd
