#include "engine/render/world_follower.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_layout.h"

namespace zd {

namespace {
constexpr float kOffScreen = -100000.0f;  // reference pixels: far outside any canvas

// The scene's main camera's map of the current screen; none without a camera.
std::optional<Camera::ScreenMap> mainScreenMap(Scene& scene) {
  const Camera* camera = Camera::main(scene);
  if (!camera) return std::nullopt;
  return camera->screenMap(Canvas::screenSize());
}
}  // namespace

void WorldFollower::onEnable() {
  scene().system<WorldFollowSystem>().add(*this);
  follow();
}

void WorldFollower::onDisable() {
  if (auto* system = scene().findSystem<WorldFollowSystem>()) system->remove(*this);
}

Entity* WorldFollower::followed() {
  if (target) {
    hadTarget_ = true;
    return target.get();
  }
  if (hadTarget_) return nullptr;
  if (found_.under != entity().parent() || !found_.ancestor) {
    found_.under = entity().parent();
    found_.ancestor.reset();
    for (Entity* e = entity().parent(); e && !found_.ancestor; e = e->parent())
      if (!e->getComponent<RectTransform>() && !e->getComponent<Canvas>()) found_.ancestor = e;
  }
  return found_.ancestor.get();
}

void WorldFollower::follow() {
  const std::optional<Camera::ScreenMap> map = mainScreenMap(scene());
  follow(map ? &*map : nullptr);
}

void WorldFollower::follow(const Camera::ScreenMap* map) {
  auto* rect = entity().getComponent<RectTransform>();
  if (!rect || !map) return;
  Entity* object = followed();
  const auto screen = object ? (*map)(object->transform().position() + worldOffset) : std::nullopt;
  const glm::vec2 local = screen ? parentFrameOf(entity()).toLocalPoint(*screen) : glm::vec2(kOffScreen);
  // A parent scaled to nothing maps every point to NaN: nothing to follow on.
  const bool placeable = !glm::any(glm::isnan(local));
  rect->setLocalPosition(glm::vec3(placeable ? local : glm::vec2(kOffScreen), 0.0f));
}

void WorldFollowSystem::lateFrame(float) {
  // A copy: following moves nothing in the list, but a follower may be destroyed meanwhile.
  const std::vector<WorldFollower*> all = followers_;
  if (all.empty()) return;
  const std::optional<Camera::ScreenMap> map = mainScreenMap(scene_);
  for (WorldFollower* f : all)
    if (f->isActiveAndEnabled()) f->follow(map ? &*map : nullptr);
}

void WorldFollowSystem::add(WorldFollower& follower) {
  if (std::find(followers_.begin(), followers_.end(), &follower) == followers_.end()) followers_.push_back(&follower);
}

void WorldFollowSystem::remove(WorldFollower& follower) { std::erase(followers_, &follower); }

}  // namespace zd
