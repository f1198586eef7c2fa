/*
 * Converts positions and rotations between world space and a parent's local space, without new
 * matrices while nothing above has changed. Calls for a transform with a parent go through use(),
 * which returns a kept space or works one out; root transforms are read and written directly.
 */
#include "engine/nav/parent_space.h"

#include <cstring>

#include "engine/core/entity.h"

namespace zd {

namespace {

// Bit for bit: the same bits give the same matrices.
template <typename T>
bool same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

// The returned reference holds only until the next call, which may clear or grow kept_, so callers
// consume it at once.
const ParentSpace::Space& ParentSpace::use(const Entity& parent) {
  Space* space = nullptr;
  for (Space& s : kept_)
    if (s.parent == &parent) {
      space = &s;
      break;
    }
  if (space) {
    const Entity* e = &parent;
    bool still = true;
    for (const Link& link : space->chain) {
      // Kept entity pointers are compared as addresses and never followed.
      if (e != link.entity) {
        still = false;
        break;
      }
      const Transform& t = e->transform();
      still = same(t.localPosition, link.position) && same(t.localRotation, link.rotation) &&
              same(t.localScale, link.scale);
      if (!still) break;
      e = t.parent();
    }
    // A null e means the walk reached the root just as the chain ended; a parent newly put above
    // the old root leaves e set and forces a rebuild.
    if (still && !e) return *space;
  } else {
    if (kept_.size() >= kMostKept) kept_.clear();
    space = &kept_.emplace_back();
  }
  space->parent = &parent;
  space->chain.clear();
  for (const Entity* e = &parent; e; e = e->transform().parent()) {
    const Transform& t = e->transform();
    space->chain.push_back({e, t.localPosition, t.localRotation, t.localScale});
  }
  space->world = parent.transform().worldMatrix();
  space->inverse = glm::inverse(space->world);
  space->inverseRotation = glm::inverse(parent.transform().rotation());
  return *space;
}

glm::vec3 ParentSpace::position(const Transform& t) {
  if (!t.parent()) return t.localPosition;
  return glm::vec3(use(*t.parent()).world * glm::vec4(t.localPosition, 1.0f));
}

void ParentSpace::setPosition(Transform& t, const glm::vec3& world) {
  if (!t.parent()) {
    t.localPosition = world;
    return;
  }
  t.localPosition = glm::vec3(use(*t.parent()).inverse * glm::vec4(world, 1.0f));
}

void ParentSpace::setRotation(Transform& t, const glm::quat& world) {
  if (!t.parent()) {
    t.localRotation = world;
    return;
  }
  t.localRotation = use(*t.parent()).inverseRotation * world;
}

}  // namespace zd
