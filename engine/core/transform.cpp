/*
 * Converts between the local pose an entity stores and its world pose by walking up the chain of
 * parents at each call. Nothing is cached, so a change to an ancestor shows at the next read, and
 * the cost grows with depth. The world setters turn their argument into a local value through the
 * parent and store only that. setParent keeps the child's parent_ and the parent's children_ in
 * step and refuses cycles, which the upward walks rely on to end.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/entity.h"

namespace zd {

glm::quat quatFromEulerDegrees(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  // z first, then x, then y: the usual order for a yaw-pitch-roll camera.
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 eulerDegreesFromQuat(const glm::quat& q) {
  float x = 0, y = 0, z = 0;
  glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
  glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
  // A negative angle is shifted by a full turn, so -90 is reported as 270.
  for (int i = 0; i < 3; ++i)
    if (d[i] < 0) d[i] += 360.0f;
  return d;
}

glm::vec3 Transform::localEulerAngles() const { return eulerDegreesFromQuat(localRotation); }
void Transform::setLocalEulerAngles(const glm::vec3& degrees) { localRotation = quatFromEulerDegrees(degrees); }

glm::mat4 Transform::localMatrix() const {
  // Translation times rotation times scale, written out: the rotation's columns scaled, the
  // position in the last column (the same numbers as multiplying the three matrices).
  const glm::mat3 r = glm::mat3_cast(localRotation);
  return {glm::vec4(r[0] * localScale.x, 0.0f), glm::vec4(r[1] * localScale.y, 0.0f),
          glm::vec4(r[2] * localScale.z, 0.0f), glm::vec4(localPosition, 1.0f)};
}

glm::mat4 Transform::worldMatrix() const {
  glm::mat4 m = localMatrix();
  // Each ancestor multiplies from the left, so a point passes through the nearest parent first and
  // the root last.
  for (Entity* p = parent_; p; p = p->transform().parent_) m = p->transform().localMatrix() * m;
  return m;
}

glm::vec3 Transform::position() const {
  if (!parent_) return localPosition;
  // The entity's own rotation and scale do not move its origin, so the parent's matrix is enough.
  return glm::vec3(parent_->transform().worldMatrix() * glm::vec4(localPosition, 1.0f));
}

void Transform::setPosition(const glm::vec3& world) {
  localPosition = parent_ ? parent_->transform().inverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
  glm::quat q = localRotation;
  for (Entity* p = parent_; p; p = p->transform().parent_) q = p->transform().localRotation * q;
  return q;
}

void Transform::setRotation(const glm::quat& world) {
  // Solves parent rotation * local = world for the local rotation; the inverse must stand on the
  // left because quaternion products do not commute.
  localRotation = parent_ ? glm::inverse(parent_->transform().rotation()) * world : world;
}

glm::vec3 Transform::eulerAngles() const { return eulerDegreesFromQuat(rotation()); }
void Transform::setEulerAngles(const glm::vec3& degrees) { setRotation(quatFromEulerDegrees(degrees)); }

glm::vec3 Transform::lossyScale() const {
  glm::vec3 s = localScale;
  // A product per axis that ignores rotations. A parent scaled (2, 1, 1) over a child turned 90
  // degrees about z gives 2 on x, though the stretch really lies along the child's y.
  for (Entity* p = parent_; p; p = p->transform().parent_) s *= p->transform().localScale;
  return s;
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

void Transform::translate(const glm::vec3& world) { setPosition(position() + world); }
// Multiplying on the right turns about the entity's own axes, not the parent's.
void Transform::rotate(const glm::vec3& degrees) { localRotation = localRotation * quatFromEulerDegrees(degrees); }

void Transform::lookAt(const glm::vec3& worldTarget) {
  glm::vec3 dir = worldTarget - position();
  // A target within a millionth of a unit gives no usable direction to normalize, so the rotation
  // stays as it is.
  if (glm::dot(dir, dir) < 1e-12f) return;
  dir = glm::normalize(dir);
  glm::vec3 up(0, 1, 0);
  // When looking almost straight up or down, y is parallel to the direction and cannot fix the
  // roll, so z serves as up.
  if (std::abs(glm::dot(dir, up)) > 0.9999f) up = glm::vec3(0, 0, 1);
  // quatLookAt looks down -z; the engine's forward is +z.
  setRotation(glm::quatLookAt(-dir, up));
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
  return glm::vec3(worldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
  // The inverse exists only while no scale in the chain is zero.
  return glm::vec3(glm::inverse(worldMatrix()) * glm::vec4(world, 1.0f));
}

void Transform::setParent(Entity* parent, bool keepWorldPose) {
  if (parent == parent_ || parent == &owner_) return;
  if (parent && parent->transform().isChildOf(owner_)) return;  // would make a cycle
  // The world pose has to be read before parent_ changes, since these getters walk the current
  // chain.
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();
  if (parent_) std::erase(parent_->transform().children_, &owner_);
  parent_ = parent;
  if (parent_) parent_->transform().children_.push_back(&owner_);
  if (keepWorldPose) {
    setPosition(worldPos);
    setRotation(worldRot);
    // Undoes the new parent's scale: a world scale of 2 under a parent scaled by 4 becomes a local
    // 0.5.
    const glm::vec3 ps = parent_ ? parent_->transform().lossyScale() : glm::vec3(1.0f);
    localScale = worldScale / ps;
  }
  owner_.onParentChanged();
}

Entity* Transform::root() const {
  Entity* e = &owner_;
  while (e->transform().parent_) e = e->transform().parent_;
  return e;
}

// The walk starts at the owner itself, so an entity counts as its own child here.
bool Transform::isChildOf(const Entity& ancestor) const {
  for (const Entity* e = &owner_; e; e = e->transform().parent_)
    if (e == &ancestor) return true;
  return false;
}

}  // namespace zd
