// Colliders and rigid bodies built from content files.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/physics/physics_world.h"
#include "tests/engine/physics/physics_fixture.h"

namespace zd::test {
namespace {

namespace fs = std::filesystem;

class PhysicsContentTest : public PhysicsTest {
 protected:
  // A content folder of its own with one scene.
  ContentLoader& contentWith(const std::string& scene) {
    // The content folder is placed beside the data folder, not inside it.
    const fs::path dir = fs::path(data.path()).parent_path() / "content";
    // An ofstream does not create missing folders; without this the write would fail silently and
    // the scene would not be found.
    fs::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes" / "arena.json") << scene;
    // A second call would replace the loader and leave the reference returned earlier dangling.
    loader = std::make_unique<ContentLoader>(dir);
    return *loader;
  }
  // Owned by the fixture so that the reference from contentWith stays valid through the test.
  std::unique_ptr<ContentLoader> loader;
};

TEST_F(PhysicsContentTest, CollidersAndBodiesLoadTheirFields) {
  auto& content = contentWith(R"({
    "config": {"physics": {"layers": {"Sensor": 9}, "ignore": [["Sensor", "Sensor"]]}},
    "entities": [
      {"name": "Blast", "layer": 9, "components": [
        {"type": "SphereCollider", "fields": {"center": [0, 1, 0], "radius": 2.5, "isTrigger": true}},
        {"type": "ContactRecorder"}]},
      {"name": "Crate", "transform": {"position": [1, 1, 0]}, "components": [
        {"type": "Rigidbody", "fields": {"mass": 3, "useGravity": false, "isKinematic": true,
                                         "freezeRotationX": true, "freezeRotationZ": true}},
        {"type": "BoxCollider", "fields": {"size": [1, 2, 3]}},
        {"type": "ContactRecorder"}]}
    ]})");
  // The loaded scene is handed to the runtime, which is what lets step() run it below.
  Scene& s = runtime.scenes().adopt(content.loadScene("arena", &runtime.scenes()));
  auto* blast = s.find("Blast")->getComponent<SphereCollider>();
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->center, glm::vec3(0, 1, 0));
  EXPECT_FLOAT_EQ(blast->radius, 2.5f);
  EXPECT_TRUE(blast->isTrigger);
  auto* rb = s.find("Crate")->getComponent<Rigidbody>();
  ASSERT_NE(rb, nullptr);
  EXPECT_FLOAT_EQ(rb->mass, 3.0f);
  EXPECT_FALSE(rb->useGravity);
  EXPECT_TRUE(rb->isKinematic);
  // The content sets X and Z only, so Y must keep its default of false.
  EXPECT_TRUE(rb->freezeRotationX && !rb->freezeRotationY && rb->freezeRotationZ);
  EXPECT_EQ(s.find("Crate")->getComponent<BoxCollider>()->size, glm::vec3(1, 2, 3));
  EXPECT_FALSE(s.system<PhysicsWorld>().layers().touches(9, 9));

  // Blast's sphere is centred at (0, 1, 0) with radius 2.5 and the crate sits 1 away, so they
  // overlap from the first step. The crate is kinematic and stays there, and the config ignores
  // layer 9 only against itself.
  step();
  EXPECT_EQ(count("Blast:enter:Crate"), 1u);
  EXPECT_EQ(count("Crate:enter:Blast"), 1u);
}

TEST_F(PhysicsContentTest, AnUnknownColliderFieldIsRejectedWithItsPlace) {
  auto& content = contentWith(R"({"entities": [
      {"name": "Blast", "components": [{"type": "SphereCollider", "fields": {"radiuss": 2}}]}]})");
  // Caught by hand because the message matters as well as the throw: it has to name the entity,
  // the component and the misspelt field.
  try {
    content.loadScene("arena");
    // Reached only if the load accepts the unknown field, which must fail the test.
    FAIL() << "loaded";
  } catch (const ContentError& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("/Blast: SphereCollider.radiuss"));
  }
}

}  // namespace
}  // namespace zd::test
