#pragma once
// A per-scene engine service that the frame drives: physics steps after the components' fixed
// steps, navigation and animation advance after the delayed calls. A system is created on first
// use through Scene::system<S>() and lives as long as its scene.

namespace zd {

class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  // Lower runs first among the systems of a scene.
  virtual int order() const { return 0; }
  // Once per fixed step, after every onFixedStep; `dt` is the fixed step.
  virtual void fixedStep(float /*dt*/) {}
  // Once per frame, after the due delayed calls; `dt` is the frame's scaled delta.
  virtual void lateFrame(float /*dt*/) {}
};

}  // namespace zd
