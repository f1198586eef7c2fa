#pragma once
// Contact: what Component::onCollisionEnter receives when two solid colliders start touching.
// Each side gets its own view: `collider` is the receiver's collider, `other` the one it touched.
// The references are valid for the duration of the call only.

#include <glm/glm.hpp>

namespace zd {

class Collider;
class Entity;

struct Contact {
  Collider& collider;  // the receiving entity's collider
  Collider& other;     // the collider it touched
  glm::vec3 point;     // world position of the deepest contact point
  glm::vec3 normal;    // unit; the direction `other` pushes `collider` (away from `other`)

  Entity& otherEntity() const;
};

}  // namespace zd
