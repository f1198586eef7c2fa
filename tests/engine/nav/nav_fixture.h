#pragma once
// A walkable field with a building in the middle, built in code, for the navigation tests.

#include <glm/glm.hpp>

#include "engine/core/scene.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_shape.h"
#include "engine/nav/nav_types.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {

class NavTest : public SceneTest {
 protected:
  static constexpr float kHalfField = 30.0f;    // the ground spans ±30 in x and z, top at y 0
  static constexpr float kHalfBuilding = 5.0f;  // a 10 × 4 × 10 building at the origin

  NavTest() {
    registerNavTypes();
    newField();
  }

  // A fresh scene holding the field, which replaces the current one.
  Scene& newField() {
    Scene& s = newScene("nav");
    Entity& ground = s.createEntity("Ground");
    ground.transform().localPosition = {0.0f, -0.1f, 0.0f};
    ground.addComponent<NavSurface>().size = {2 * kHalfField, 0.2f, 2 * kHalfField};
    Entity& building = s.createEntity("Building");
    building.transform().localPosition = {0.0f, 2.0f, 0.0f};
    building.addComponent<NavObstacle>().size = {2 * kHalfBuilding, 4.0f, 2 * kHalfBuilding};
    return s;
  }

  NavMesh& mesh() { return scene().system<NavMesh>(); }

  NavAgent& addAgent(const glm::vec3& position, const char* name = "Agent") {
    Entity& e = scene().createEntity(name);
    e.transform().localPosition = position;
    return e.addComponent<NavAgent>();
  }

  static bool insideBuilding(const glm::vec3& p) {
    return std::abs(p.x) < kHalfBuilding && std::abs(p.z) < kHalfBuilding;
  }
};

}  // namespace zd::test
