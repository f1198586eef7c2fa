#pragma once
// ScreenShake: a big blast shakes the picture for an instant. The scene's camera is moved off its
// rest position across the view, a few centimetres, fading out over `seconds`; the rest position
// stays whatever the camera's owners make it (the rig moves the camera's parent, the upright pose
// sets the camera's own local pose: a pose set meanwhile becomes the new rest). A shake is
// smaller on an upright phone screen, and none runs while play is stopped (paused, or the results
// over the field): stopping puts the camera back at once.
// Hooks: onCreate (hears the blasts and the battle's end), onFrame, onDisable.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/runtime_state.h"
#include "engine/core/signal.h"
#include "engine/render/camera.h"

namespace zd {

class ScreenShake : public Component {
 public:
  float amplitude = 0.35f;  // metres of the strongest blast's first swing, on a landscape screen
  float seconds = 0.35f;    // real seconds a shake takes to fade, whatever the battle's speed
  float uprightScale = 0.5f;  // of the amplitude, on a screen taller than wide

  void fields(FieldVisitor& v) override;
  void onCreate() override;
  void onFrame() override;
  void onDisable() override;

  bool shaking() const { return state_->left > 0.0f; }

 private:
  struct State {
    Subscription blasts;
    Subscription ends;
    Ref<Camera> camera;      // the camera shaken
    glm::vec3 offset{0.0f};  // what this added to its local position
    glm::vec3 wrote{0.0f};   // the local position this last wrote
    float strength = 0.0f;   // of the blast shaking now, 0 to 1
    float left = 0.0f;       // real seconds
    float age = 0.0f;        // real seconds since the shake began
  };

  void start(float strength);
  void stop();
  // Sets the camera's local position to its rest plus `offset` (camera space x and y).
  void apply(const glm::vec3& offset);

  RuntimeState<State> state_;
};

}  // namespace zd
