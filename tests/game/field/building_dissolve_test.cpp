// Buildings' health and death, and the dissolve effect that fades an object out.

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/slider.h"
#include "game/field/dissolve.h"
#include "game/field/field_types.h"
#include "game/field/obstacle.h"
#include "tests/game/persistence/save_fixture.h"

namespace zd {
namespace {

class BuildingTest : public test::GameSceneTest {
 protected:
  BuildingTest() {
    registerGameFieldTypes();
    newScene("A区");
  }
  // A building with a body below it, a health bar and, when asked, a dissolve effect.
  Obstacle& building(bool dissolves) {
    Entity& e = scene().createEntity("房子");
    e.setActive(false);
    Entity& body = scene().createEntity("body", &e);
    body.addComponent<MeshRenderer>();
    if (dissolves) e.addComponent<A区_destroy特效>();
    auto& o = e.addComponent<Obstacle>();
    Entity& bar = scene().createEntity("bar");
    auto& slider = bar.addComponent<Slider>();
    slider.maxValue = 100.0f;
    o.obstacleHpSlider = &slider;
    e.setActive(true);
    return o;
  }
  void step(int n = 1) { runFrames(n, Time::kFixedStep); }
};

TEST_F(BuildingTest, ABuildingAtExactlyZeroStandsAndBelowZeroFalls) {
  struct Case {
    float hp;
    bool dissolves;
    bool standsAfterOneStep;
  };
  for (const Case c : {Case{0.0f, false, true}, Case{-0.1f, false, false}, Case{-0.1f, true, true}}) {
    newScene("A区");
    Obstacle& o = building(c.dissolves);
    Ref<Entity> e(&o.entity());
    step();
    o.obstacleHp = c.hp;
    step();
    EXPECT_EQ(static_cast<bool>(e), c.standsAfterOneStep) << c.hp << " dissolves " << c.dissolves;
    if (e) {
      EXPECT_EQ(o.obstacleHpSlider->value(), std::max(c.hp, 0.0f));
    }
  }
}

TEST_F(BuildingTest, TheHealthBarFollowsTheHealthAndABuildingWithoutOneStillWorks) {
  Obstacle& o = building(false);
  step();
  EXPECT_TRUE(o.isui);
  o.obstacleHp = 37.5f;
  step();
  EXPECT_EQ(o.obstacleHpSlider->value(), 37.5f);
  scene().destroy(o.obstacleHpSlider->entity());
  step();
  o.obstacleHp = 20.0f;
  step(2);  // the lost bar is skipped
  EXPECT_EQ(o.obstacleHp, 20.0f);
}

TEST_F(BuildingTest, ASwitchedOnDissolveRaisesTheCutoffInTenTicksThenDestroysTheObject) {
  Obstacle& o = building(true);
  auto* dissolve = o.entity().getComponent<A区_destroy特效>();
  MeshRenderer* renderer = o.entity().transform().child(0)->getComponent<MeshRenderer>();
  Ref<Entity> e(&o.entity());
  step();
  EXPECT_FALSE(dissolve->enabled()) << "off after its first frame";
  EXPECT_EQ(dissolve->material.get(), renderer);
  o.obstacleHp = -1.0f;
  std::vector<float> cutoffs;
  for (int i = 0; i < 200 && e; ++i) {
    step();
    const float c = renderer && e ? renderer->getFloat("_Cutoff") : -1.0f;
    if (e && (cutoffs.empty() || c != cutoffs.back())) cutoffs.push_back(c);
  }
  EXPECT_FALSE(e);
  // The building is switched on at its first step below 0, then every tick adds 0.1.
  ASSERT_EQ(cutoffs.size(), 10u);  // 0 then nine raises; the tenth raise destroys it
  EXPECT_EQ(cutoffs.front(), 0.0f);
  EXPECT_NEAR(cutoffs.back(), 0.9f, 1e-5f);
}

}  // namespace
}  // namespace zd
