#pragma once
// WorldFollower: keeps a UI element over an object in the 3D world (a health bar over a building
// or a monster). Once a frame, after navigation and animation have moved everything, it places
// its RectTransform's pivot at the screen point of the target's world position plus
// `worldOffset`, as the scene's main camera sees it. While the point is behind the camera the
// element is put off screen.
//
// The element stays a normal UI element under a Canvas; the Canvas may sit anywhere, also inside
// the object followed (a monster template carrying its own health bar). Without a `target` it
// follows the nearest entity above it that is no UI element (has neither a RectTransform nor a
// Canvas). Once a target it was given is destroyed, the element stays off screen. Hooks:
// onEnable, onDisable (it joins the scene's WorldFollowSystem).

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_system.h"
#include "engine/render/camera.h"

namespace zd {

class WorldFollower : public Component {
 public:
  Ref<Entity> target;              // the object followed; see above when unset
  glm::vec3 worldOffset{0, 2, 0};  // world units from the target's origin, e.g. above its roof

  void fields(FieldVisitor& v) override {
    field(v, "target", target);
    field(v, "worldOffset", worldOffset);
  }
  void onEnable() override;
  void onDisable() override;

  // Places the element for the scene's main camera and the current screen size.
  void follow();
  // The same through `screen`, the main camera's map of the current screen, or null without a
  // camera (the system takes it once a frame for all followers).
  void follow(const Camera::ScreenMap* screen);

 private:
  Entity* followed();
  bool hadTarget_ = false;  // a target was set: its loss hides the element
  // The ancestor followed without a target, found once for the parent it was found under; a
  // copy (a template instance) looks again.
  struct Found {
    Found() = default;
    Found(const Found&) {}
    Found& operator=(const Found&) { return *this = Found(); }
    Found& operator=(Found&&) = default;
    Ref<Entity> ancestor;
    const Entity* under = nullptr;
  };
  Found found_;
};

// Moves every enabled WorldFollower of the scene once a frame, after navigation and animation.
class WorldFollowSystem final : public SceneSystem {
 public:
  static constexpr int kOrder = 20;

  explicit WorldFollowSystem(Scene& scene) : scene_(scene) {}
  int order() const override { return kOrder; }
  void lateFrame(float dt) override;

  void add(WorldFollower& follower);
  void remove(WorldFollower& follower);

 private:
  Scene& scene_;
  std::vector<WorldFollower*> followers_;
};

}  // namespace zd
