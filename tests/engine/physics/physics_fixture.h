#pragma once
// Physics test helpers: a recorder that logs every contact event it receives as
// "<entity>:<event>:<other entity>", and a fixture that builds small scenes in code and steps
// them one physics step per frame.

#include <algorithm>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {

struct RecordedContact {
  std::string receiver, other;
  glm::vec3 point, normal;
};

inline std::vector<std::string>& contactLog() {
  static std::vector<std::string> log;
  return log;
}
inline std::vector<RecordedContact>& collisionLog() {
  static std::vector<RecordedContact> log;
  return log;
}

class ContactRecorder : public Component {
 public:
  void onTriggerEnter(Collider& other) override { note("enter", other); }
  void onTriggerStay(Collider& other) override { note("stay", other); }
  void onTriggerExit(Collider& other) override { note("exit", other); }
  void onCollisionEnter(const Contact& c) override {
    note("collide", c.other);
    collisionLog().push_back({entity().name, c.otherEntity().name, c.point, c.normal});
  }

 private:
  void note(const char* event, Collider& other) {
    contactLog().push_back(entity().name + ":" + event + ":" + other.entity().name);
  }
};

class PhysicsTest : public SceneTest {
 protected:
  PhysicsTest() {
    registerPhysicsTypes();
    TypeRegistry::instance().component<ContactRecorder>("ContactRecorder");
    contactLog().clear();
    collisionLog().clear();
  }

  // A fresh scene; `physicsConfig` becomes its "physics" config.
  Scene& makeScene(nlohmann::json physicsConfig = nullptr) {
    auto owned = std::make_unique<Scene>("physics", &runtime.scenes());
    if (!physicsConfig.is_null()) owned->setConfig({{"physics", physicsConfig}});
    return runtime.scenes().adopt(std::move(owned));
  }
  // An entity with a ContactRecorder.
  Entity& thing(const std::string& name, glm::vec3 position = glm::vec3(0.0f), Entity* parent = nullptr) {
    Entity& e = scene().createEntity(name, parent);
    e.transform().setPosition(position);
    e.addComponent<ContactRecorder>();
    return e;
  }
  BoxCollider& box(Entity& e, glm::vec3 size = glm::vec3(1.0f), bool trigger = false) {
    auto& c = e.addComponent<BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    return c;
  }
  SphereCollider& sphere(Entity& e, float radius = 0.5f, bool trigger = false) {
    auto& c = e.addComponent<SphereCollider>();
    c.radius = radius;
    c.isTrigger = trigger;
    return c;
  }
  Rigidbody& body(Entity& e, bool kinematic) {
    auto& rb = e.addComponent<Rigidbody>();
    rb.isKinematic = kinematic;
    return rb;
  }
  // A kinematic mover with a unit box collider.
  Entity& mover(const std::string& name, glm::vec3 position) {
    Entity& e = thing(name, position);
    body(e, true);
    box(e);
    return e;
  }
  // A static trigger box of edge 2 at the origin.
  Entity& zone(const std::string& name = "zone") {
    Entity& e = thing(name);
    box(e, glm::vec3(2.0f), true);
    return e;
  }
  // A static ground slab whose top is y = 0.
  Entity& ground() {
    Entity& e = thing("ground", {0.0f, -0.5f, 0.0f});
    box(e, {40.0f, 1.0f, 40.0f});
    return e;
  }

  void step(int n = 1) { runFrames(n, Time::kFixedStep); }
  static std::size_t count(std::string_view line) {
    return static_cast<std::size_t>(std::count(contactLog().begin(), contactLog().end(), line));
  }
  static std::vector<std::string> takeLog() {
    std::vector<std::string> out;
    out.swap(contactLog());
    return out;
  }
};

}  // namespace zd::test
