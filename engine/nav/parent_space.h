#pragma once
// ParentSpace: the world space of the parents of nav agents, kept for the parents met so far
// (each spawn director's monsters share one parent), giving the numbers Transform's own calls
// give. A kept space is used only while the parent and every ancestor above it still hold the
// local position, rotation and scale it was worked out from, and under the same ancestors; any
// change works it out anew. So one ParentSpace serves every agent of a scene, frame after frame.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace zd {

class Entity;
class Transform;

class ParentSpace {
 public:
  glm::vec3 position(const Transform& t);  // as t.position()
  void setPosition(Transform& t, const glm::vec3& world);
  void setRotation(Transform& t, const glm::quat& world);

 private:
  // One entity from the parent up to the root, as the space was worked out.
  struct Link {
    const Entity* entity;
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
  };
  struct Space {
    const Entity* parent = nullptr;
    std::vector<Link> chain;  // the parent first
    glm::mat4 world{1.0f}, inverse{1.0f};
    glm::quat inverseRotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  static constexpr std::size_t kMostKept = 32;  // past it the kept spaces start again

  const Space& use(const Entity& parent);

  std::vector<Space> kept_;
};

}  // namespace zd
