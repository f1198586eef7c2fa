#pragma once
// Camera: the view the scene is drawn from, at its entity's world position looking along its
// forward axis (+z). The renderer uses the first active, enabled camera of the scene.
// Hooks: onEnable, onDisable (the scene's main camera is looked up again after either).

#include <glm/glm.hpp>
#include <optional>

#include "engine/core/component.h"

namespace zd {

class Scene;

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // degrees across the picture's short side: its height, or its width when upright
  float nearClip = 0.3f;      // metres
  float farClip = 500.0f;     // metres
  glm::vec4 clearColor{0.45f, 0.62f, 0.82f, 1.0f};

  void fields(FieldVisitor& v) override {
    field(v, "fieldOfView", fieldOfView);
    field(v, "nearClip", nearClip);
    field(v, "farClip", farClip);
    field(v, "clearColor", clearColor);
  }
  void onEnable() override;
  void onDisable() override;  // also as it is destroyed

  // World to eye space, for GL (eye looks along -z).
  glm::mat4 view() const;
  // `aspect` is width over height of the picture.
  glm::mat4 projection(float aspect) const;
  // The pixel of a picture of `screen` pixels (origin bottom-left, y up) that shows the world
  // point `world`; none when the point lies behind the camera.
  std::optional<glm::vec2> worldToScreen(const glm::vec3& world, glm::vec2 screen) const;
  // worldToScreen for many points of one picture, with the view and projection taken once.
  struct ScreenMap {
    glm::mat4 clipFromWorld{1.0f};
    glm::vec2 size{1.0f};
    std::optional<glm::vec2> operator()(const glm::vec3& world) const;
  };
  ScreenMap screenMap(glm::vec2 screen) const;

  // The camera the scene is drawn from: the first active, enabled one (roots in order, depth
  // first), or null. A running scene keeps the answer until a camera is enabled, disabled or
  // destroyed (its entity activated or deactivated included); a scene that is not running is
  // searched at every call.
  static Camera* main(Scene& scene);
};

class Transform;
// The GL eye space of a viewer standing at `t` and looking along its forward axis.
glm::mat4 worldToView(const Transform& t);

}  // namespace zd
