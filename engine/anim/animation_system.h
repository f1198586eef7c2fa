#pragma once
// AnimationSystem: advances every enabled clip of the scene once a frame, after the delayed
// calls and after navigation (order 10; navigation runs at 0). Reach it with
// scene.system<AnimationSystem>(); clips register themselves as they are enabled.

#include <vector>

#include "engine/core/scene_system.h"

namespace zd {

class Scene;
class AnimClip;

class AnimationSystem final : public SceneSystem {
 public:
  static constexpr int kOrder = 10;

  explicit AnimationSystem(Scene& /*scene*/) {}
  int order() const override { return kOrder; }
  void lateFrame(float dt) override;

  void add(AnimClip& clip);
  void remove(AnimClip& clip);

 private:
  std::vector<AnimClip*> clips_;
};

}  // namespace zd
