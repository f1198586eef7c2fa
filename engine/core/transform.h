#pragma once
// Transform: an entity's local position, rotation and scale, its parent and its ordered children.
// Rotations are quaternions inside; Euler angles at the API are degrees (x, then y, then z as
// the engine composes them: yaw around y applied last).

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace zd {

class Entity;

class Transform {
 public:
  explicit Transform(Entity& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Entity& entity() const { return owner_; }

  // Local values, relative to the parent.
  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};

  glm::vec3 localEulerAngles() const;
  void setLocalEulerAngles(const glm::vec3& degrees);

  // World values.
  glm::mat4 localMatrix() const;
  glm::mat4 worldMatrix() const;
  glm::vec3 position() const;
  void setPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void setRotation(const glm::quat& world);
  glm::vec3 eulerAngles() const;
  void setEulerAngles(const glm::vec3& degrees);
  glm::vec3 lossyScale() const;

  glm::vec3 forward() const;  // +z
  glm::vec3 right() const;    // +x
  glm::vec3 up() const;       // +y
  void translate(const glm::vec3& world);
  void rotate(const glm::vec3& degrees);  // local Euler rotation added
  void lookAt(const glm::vec3& worldTarget);
  glm::vec3 transformPoint(const glm::vec3& local) const;
  glm::vec3 inverseTransformPoint(const glm::vec3& world) const;

  // Hierarchy. Children keep their order of attachment; setParent keeps the world pose.
  Entity* parent() const { return parent_; }
  void setParent(Entity* parent, bool keepWorldPose = true);
  std::size_t childCount() const { return children_.size(); }
  Entity* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  const std::vector<Entity*>& children() const { return children_; }
  Entity* root() const;
  bool isChildOf(const Entity& ancestor) const;

 private:
  friend class Scene;
  Entity& owner_;
  Entity* parent_ = nullptr;
  std::vector<Entity*> children_;
};

glm::quat quatFromEulerDegrees(const glm::vec3& degrees);
glm::vec3 eulerDegreesFromQuat(const glm::quat& q);

}  // namespace zd
