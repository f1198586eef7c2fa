#pragma once
// ParticleSimulation: the scene system that advances every playing ParticleSystem once a frame,
// after the components' frame calls, by the frame's scaled delta. Systems join it when created;
// destroyed ones drop out on their own (it holds weak references).

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_system.h"

namespace zd {

class Scene;
class ParticleSystem;

class ParticleSimulation final : public SceneSystem {
 public:
  explicit ParticleSimulation(Scene& /*scene*/) {}
  void add(ParticleSystem& system);
  void lateFrame(float dt) override;
  // The active systems with live particles, for drawing; valid until entities change.
  std::vector<const ParticleSystem*> visible() const;

 private:
  std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace zd
