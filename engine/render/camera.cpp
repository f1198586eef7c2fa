#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/entity.h"
#include "engine/core/scene.h"

namespace zd {

namespace {

// The running scene's main camera, found once and kept until a camera's onEnable or onDisable.
class MainCamera final : public SceneSystem {
 public:
  explicit MainCamera(Scene&) {}
  bool known = false;
  Ref<Camera> camera;  // null with none
};

Camera* findMain(Scene& scene) {
  for (Entity* root : scene.roots())
    for (Camera* c : root->getComponentsInChildren<Camera>())
      if (c->enabled()) return c;
  return nullptr;
}

void forgetMain(Scene& scene) {
  if (auto* cache = scene.findSystem<MainCamera>()) cache->known = false;
}

}  // namespace

glm::mat4 worldToView(const Transform& t) {
  // The engine's world keeps +x to the right of a viewer looking along +z; GL's eye space looks
  // along -z, so the view mirrors z (and the renderer treats clockwise triangles as front).
  const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

glm::mat4 Camera::view() const { return worldToView(entity().transform()); }

glm::mat4 Camera::projection(float aspect) const {
  float fov = glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f));
  // On an upright picture the angle spans its width, the short side, as the height of a landscape one.
  if (aspect > 0.0f && aspect < 1.0f) fov = std::min(2.0f * std::atan(std::tan(fov * 0.5f) / aspect), glm::radians(179.0f));
  return glm::perspective(fov, aspect, nearClip, std::max(farClip, nearClip * 2.0f));
}

std::optional<glm::vec2> Camera::worldToScreen(const glm::vec3& world, glm::vec2 screen) const {
  return screenMap(screen)(world);
}

Camera::ScreenMap Camera::screenMap(glm::vec2 screen) const {
  const glm::vec2 size = glm::max(screen, glm::vec2(1.0f));
  return {projection(size.x / size.y) * view(), size};
}

std::optional<glm::vec2> Camera::ScreenMap::operator()(const glm::vec3& world) const {
  const glm::vec4 clip = clipFromWorld * glm::vec4(world, 1.0f);
  if (clip.w <= 1e-6f) return std::nullopt;
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return (ndc * 0.5f + 0.5f) * size;
}

Camera* Camera::main(Scene& scene) {
  if (!scene.running()) return findMain(scene);
  MainCamera& cache = scene.system<MainCamera>();
  if (!cache.known) {
    cache.camera = Ref<Camera>(findMain(scene));
    cache.known = true;
  }
  return cache.camera.get();
}

void Camera::onEnable() { forgetMain(scene()); }

void Camera::onDisable() { forgetMain(scene()); }

}  // namespace zd
