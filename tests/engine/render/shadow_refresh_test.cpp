// When the shadow map is drawn again: only once the light, the covered world or a caster has
// moved by more than a texel of the map since it was last drawn, or the casters changed; and
// for movement alone, not in the frame right after a drawing.

#include "engine/render/gl/shadow_refresh.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

namespace zd {
namespace {

// An 80 m map of 512 texels: a texel is about 0.156 m.
ShadowFit fitAt(glm::vec3 centre, glm::vec3 light = glm::normalize(glm::vec3(0.3f, -1.0f, 0.2f))) {
  return ShadowFit{glm::mat4(1.0f), centre, light, 40.0f};
}

// Ten solid casters on the sphere mesh (radius 0.5) in a row, and one dissolving box.
SceneView battle() {
  SceneView view;
  MeshBatch& spheres = view.meshes[static_cast<int>(MeshKind::Sphere)];
  for (int i = 0; i < 10; ++i) {
    const glm::mat4 model = glm::translate(glm::mat4(1.0f), glm::vec3(static_cast<float>(i), 1.0f, 0.0f));
    spheres.instances.push_back({model, glm::vec4(1.0f), {}, {}, {}, 0.0f});
  }
  spheres.runs[MeshBatch::SolidCasters] = 10;
  MeshBatch& boxes = view.meshes[static_cast<int>(MeshKind::Box)];
  boxes.instances.push_back({glm::mat4(1.0f), glm::vec4(1.0f), {}, {}, {}, 0.3f});
  boxes.runs[MeshBatch::DissolvingCasters] = 1;
  return view;
}

glm::mat4& sphere(SceneView& v, int i) {
  return v.meshes[static_cast<int>(MeshKind::Sphere)].instances[static_cast<std::size_t>(i)].model;
}

// A change after a drawing and what it should give: needed() for the first table, due() in the
// next frame for the second.
struct RefreshCase {
  const char* name;
  std::function<void(SceneView&, ShadowFit&)> change;
  bool expected;
};

// The map drawn once for the battle, then the case's change made.
class RefreshAfterAChange : public ::testing::TestWithParam<RefreshCase> {
 protected:
  void drawThenChange() {
    refresh.drawn(view, fit);
    GetParam().change(view, fit);
  }
  ShadowRefresh refresh;
  SceneView view = battle();
  ShadowFit fit = fitAt({0, 0, 20});
};

class ShadowRefreshTest : public RefreshAfterAChange {};

TEST_P(ShadowRefreshTest, RedrawsOnlyForAChangeOfMoreThanATexel) {
  EXPECT_TRUE(refresh.needed(view, fit));  // never drawn
  drawThenChange();
  EXPECT_EQ(refresh.needed(view, fit), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ShadowRefreshTest,
    ::testing::Values(
        RefreshCase{"Nothing", [](SceneView&, ShadowFit&) {}, false},
        RefreshCase{"ACasterStepsHalfATexel",
                    [](SceneView& v, ShadowFit&) { sphere(v, 3) = glm::translate(sphere(v, 3), {0.07f, 0, 0}); },
                    false},
        RefreshCase{"ACasterStepsTwoTexels",
                    [](SceneView& v, ShadowFit&) { sphere(v, 3) = glm::translate(sphere(v, 3), {0.3f, 0, 0}); },
                    true},
        // Turning in place by 40 degrees moves the sphere's rim by about 0.34 m.
        RefreshCase{"ACasterTurnsInPlace",
                    [](SceneView& v, ShadowFit&) {
                      sphere(v, 5) = glm::rotate(sphere(v, 5), glm::radians(40.0f), glm::vec3(0, 1, 0));
                    },
                    true},
        RefreshCase{"ACasterIsAdded",
                    [](SceneView& v, ShadowFit&) {
                      MeshBatch& b = v.meshes[static_cast<int>(MeshKind::Sphere)];
                      b.instances.push_back(b.instances.back());
                      ++b.runs[MeshBatch::SolidCasters];
                    },
                    true},
        RefreshCase{"ACasterDissolvesFurther",
                    [](SceneView& v, ShadowFit&) { v.meshes[static_cast<int>(MeshKind::Box)].instances[0].cutoff = 0.4f; },
                    true},
        RefreshCase{"ANonCasterMoves",
                    [](SceneView& v, ShadowFit&) {
                      MeshBatch& b = v.meshes[static_cast<int>(MeshKind::Sphere)];
                      b.instances.push_back({glm::mat4(1.0f), glm::vec4(1.0f), {}, {}, {}, 0.0f});
                      b.runs[MeshBatch::SolidOnly] = 1;
                    },
                    false},
        RefreshCase{"TheCoverageShiftsALittle", [](SceneView&, ShadowFit& f) { f.centre.x += 0.1f; }, false},
        RefreshCase{"TheCoverageShiftsFar", [](SceneView&, ShadowFit& f) { f.centre.x += 2.0f; }, true},
        RefreshCase{"TheLightTurns",
                    [](SceneView&, ShadowFit& f) {
                      f.lightDirection = glm::normalize(f.lightDirection + glm::vec3(0.05f, 0, 0));
                    },
                    true},
        RefreshCase{"TheShadowDistanceChanges", [](SceneView&, ShadowFit& f) { f.radius = 30.0f; }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The frame right after a drawing: movement waits a frame, every other change does not.
class ShadowRefreshNextFrameTest : public RefreshAfterAChange {};

TEST_P(ShadowRefreshNextFrameTest, MovementWaitsAFrameOtherChangesDoNot) {
  ASSERT_TRUE(refresh.due(view, fit));  // never drawn
  drawThenChange();
  EXPECT_EQ(refresh.due(view, fit), GetParam().expected);
  EXPECT_TRUE(refresh.due(view, fit));  // the frame after: drawn in any case
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ShadowRefreshNextFrameTest,
    ::testing::Values(
        RefreshCase{"ACasterStepsTwoTexels",
                      [](SceneView& v, ShadowFit&) { sphere(v, 3) = glm::translate(sphere(v, 3), {0.3f, 0, 0}); },
                      false},
        RefreshCase{"TheCoverageFollowsTheCamera", [](SceneView&, ShadowFit& f) { f.centre.x += 0.5f; }, false},
        RefreshCase{"TheCoverageJumps", [](SceneView&, ShadowFit& f) { f.centre.x += 2.0f; }, true},
        RefreshCase{"ACasterIsRemoved",
                      [](SceneView& v, ShadowFit&) {
                        MeshBatch& b = v.meshes[static_cast<int>(MeshKind::Sphere)];
                        b.instances.pop_back();
                        --b.runs[MeshBatch::SolidCasters];
                      },
                      true},
        RefreshCase{"ACasterDissolvesFurther",
                      [](SceneView& v, ShadowFit&) { v.meshes[static_cast<int>(MeshKind::Box)].instances[0].cutoff = 0.4f; },
                      true},
        RefreshCase{"TheLightTurns",
                      [](SceneView&, ShadowFit& f) {
                        f.lightDirection = glm::normalize(f.lightDirection + glm::vec3(0.05f, 0, 0));
                      },
                      true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShadowRefresh, AFastCrowdRedrawsEveryOtherFrame) {
  ShadowRefresh refresh;
  SceneView view = battle();
  const ShadowFit fit = fitAt({0, 0, 20});
  std::string drawings;
  for (int frame = 0; frame < 8; ++frame) {
    for (int i = 0; i < 10; ++i) sphere(view, i) = glm::translate(sphere(view, i), {0.2f, 0, 0});  // a texel a frame
    const bool due = refresh.due(view, fit);
    if (due) refresh.drawn(view, fit);
    drawings += due ? 'x' : '.';
  }
  EXPECT_EQ(drawings, "x.x.x.x.");
}

TEST(ShadowRefresh, SmallStepsAddUpToARedraw) {
  ShadowRefresh refresh;
  SceneView view = battle();
  const ShadowFit fit = fitAt({0, 0, 20});
  refresh.drawn(view, fit);
  int redraws = 0;
  for (int frame = 0; frame < 20; ++frame) {
    sphere(view, 0) = glm::translate(sphere(view, 0), {0.05f, 0, 0});  // 3 m/s at 60 frames a second
    if (refresh.needed(view, fit)) {
      refresh.drawn(view, fit);
      ++redraws;
    }
  }
  // Every fourth frame: 0.2 m since the last drawing passes the texel of 0.156 m.
  EXPECT_EQ(redraws, 5);
}

}  // namespace
}  // namespace zd
