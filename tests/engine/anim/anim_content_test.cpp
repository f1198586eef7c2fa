// Animators and clips built from content files.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/anim/anim_types.h"
#include "engine/anim/animator.h"
#include "engine/anim/fall_clip.h"
#include "engine/anim/hover_clip.h"
#include "engine/anim/swing_clip.h"
#include "tests/engine/physics/physics_fixture.h"

namespace zd::test {
namespace {

namespace fs = std::filesystem;

// Builds animators and clips from template text instead of code, and checks that the fields arrive
// and that an instantiated copy works by itself. Each test writes one template file, opens it
// through a fresh loader and asks for its root, which is where a wrong field is reported. The clip
// types are registered in the constructor, before any template names them.
class AnimContentTest : public PhysicsTest {
 protected:
  AnimContentTest() { registerAnimTypes(); }
  ContentLoader& contentWith(const std::string& name, const std::string& text) {
    const fs::path dir = fs::path(data.path()).parent_path() / "content";
    fs::create_directories(dir / "templates");
    std::ofstream(dir / "templates" / (name + ".json")) << text;
    // The loader is kept in the fixture so that the template roots taken from it stay usable; a
    // second call replaces it, and references from the first must not be used after that.
    loader = std::make_unique<ContentLoader>(dir);
    return *loader;
  }
  std::unique_ptr<ContentLoader> loader;
};

TEST_F(AnimContentTest, ClipsLoadTheirFieldsAndACopyDrivesItsOwnWeapon) {
  auto& content = contentWith("monster", R"({
    "components": [
      {"type": "Rigidbody", "fields": {"isKinematic": true}},
      {"type": "Animator"},
      {"type": "SwingClip", "fields": {"parameter": "攻击", "target": "Weapon", "pivot": [0, 1, 0],
                                       "axis": [1, 0, 0], "angle": 90, "period": 0.8}},
      {"type": "FallClip", "fields": {"parameter": "死亡", "axis": [0, 0, 1], "angle": 80, "duration": 1.5}},
      {"type": "HoverClip", "fields": {"parameter": "飞行", "target": "Model", "height": 4, "riseTime": 2,
                                       "bobHeight": 0.5, "bobPeriod": 3}}],
    "children": [
      {"name": "Weapon", "transform": {"position": [0, 3, 0]},
       "components": [{"type": "SphereCollider", "fields": {"radius": 0.3, "isTrigger": true}},
                      {"type": "ContactRecorder"}]},
      {"name": "Model"}]})");
  const Entity& source = content.templateRoot("monster");
  const auto* swing = source.getComponent<SwingClip>();
  ASSERT_NE(swing, nullptr);
  EXPECT_EQ(swing->parameter, "攻击");
  // The target is written as a name in the file and is expected to resolve to the child entity of
  // that template.
  EXPECT_EQ(swing->target.get(), source.find("Weapon"));
  EXPECT_EQ(swing->pivot, glm::vec3(0, 1, 0));
  EXPECT_FLOAT_EQ(swing->angle, 90.0f);
  EXPECT_FLOAT_EQ(swing->period, 0.8f);
  const auto* fall = source.getComponent<FallClip>();
  EXPECT_EQ(fall->parameter, "死亡");
  EXPECT_EQ(fall->axis, glm::vec3(0, 0, 1));
  EXPECT_FLOAT_EQ(fall->angle, 80.0f);
  EXPECT_FLOAT_EQ(fall->duration, 1.5f);
  const auto* hover = source.getComponent<HoverClip>();
  EXPECT_EQ(hover->target.get(), source.find("Model"));
  EXPECT_FLOAT_EQ(hover->height, 4.0f);
  EXPECT_FLOAT_EQ(hover->bobPeriod, 3.0f);

  makeScene();
  Entity& monster = scene().instantiate(source);
  // The weapon rests 2 above its pivot at (0, 1, 0). Turned 90 degrees about +x it comes to (0, 1,
  // 2), just where this box stands.
  box(thing("target", {0, 1, 2}));
  // The copy's target must be the copy's own weapon. If it still pointed into the template, the
  // swing would move the wrong entity.
  EXPECT_EQ(monster.getComponent<SwingClip>()->target.get(), monster.find("Weapon"));
  monster.getComponent<Animator>()->setBool("攻击", true);
  runSeconds(2.0);
  // With a period of 0.8 the far end is reached at 0.4, 1.2 and 2.0 seconds; the third falls on
  // the end of the run, so only two hits are required.
  EXPECT_GE(count("Weapon:enter:target"), 2u);
}

TEST_F(AnimContentTest, AWrongFieldTypeIsRejectedWithItsPlace) {
  auto& content = contentWith("broken", R"({"components": [{"type": "SwingClip", "fields": {"period": "fast"}}]})");
  try {
    content.templateRoot("broken");
    // FAIL leaves the test by returning, not by throwing ContentError, so the catch below does not
    // take it for the expected refusal.
    FAIL() << "loaded";
  } catch (const ContentError& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("/broken: SwingClip.period"));
  }
}

}  // namespace
}  // namespace zd::test
