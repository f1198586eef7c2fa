// When the shadow maps are drawn again: the cached map of the static casters only when the fit
// changes or a static caster changes; the frame's map once a moving caster has moved by more
// than a texel of the map since it was last drawn, or the moving casters changed; and for
// movement alone, not in the frame right after a drawing.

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

// Ten solid casters on the sphere mesh (radius 0.5) in a row, one dissolving box and two static
// boxes (buildings).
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
  for (float x : {-20.0f, 20.0f})
    boxes.instances.push_back({glm::translate(glm::mat4(1.0f), {x, 4, 0}), glm::vec4(1.0f), {}, {}, {}, 0.0f});
  boxes.runs[MeshBatch::StaticCasters] = 2;
  return view;
}

MeshInstance& building(SceneView& v, int i) {
  return v.meshes[static_cast<int>(MeshKind::Box)].instances[static_cast<std::size_t>(1 + i)];
}

glm::mat4& sphere(SceneView& v, int i) {
  return v.meshes[static_cast<int>(MeshKind::Sphere)].instances[static_cast<std::size_t>(i)].model;
}

// A change after a drawing and what it should give: needed() for the first table, due() in the
// next frame for the second.
struct RefreshCase {
  const char* name;
  std::function<void(SceneView&, ShadowFit&)> change;
  ShadowRedraw expected;
};

// The map drawn once for the battle, then the case's change made.
class RefreshAfterAChange : public ::testing::TestWithParam<RefreshCase> {
 protected:
  void drawThenChange() {
    refresh.drawn(view, fit, ShadowRedraw::All);
    GetParam().change(view, fit);
  }
  ShadowRefresh refresh;
  SceneView view = battle();
  ShadowFit fit = fitAt({0, 0, 20});
};

class ShadowRefreshTest : public RefreshAfterAChange {};

TEST_P(ShadowRefreshTest, RedrawsOnlyWhatAChangeOfMoreThanATexelReaches) {
  EXPECT_EQ(refresh.needed(view, fit), ShadowRedraw::All);  // never drawn
  drawThenChange();
  EXPECT_EQ(refresh.needed(view, fit), GetParam().expected);
}

constexpr auto kNone = ShadowRedraw::None;
constexpr auto kMoving = ShadowRedraw::Moving;
constexpr auto kAll = ShadowRedraw::All;

INSTANTIATE_TEST_SUITE_P(
    Changes, ShadowRefreshTest,
    ::testing::Values(
        RefreshCase{"Nothing", [](SceneView&, ShadowFit&) {}, kNone},
        RefreshCase{"ACasterStepsHalfATexel",
                    [](SceneView& v, ShadowFit&) { sphere(v, 3) = glm::translate(sphere(v, 3), {0.07f, 0, 0}); },
                    kNone},
        RefreshCase{"ACasterStepsTwoTexels",
                    [](SceneView& v, ShadowFit&) { sphere(v, 3) = glm::translate(sphere(v, 3), {0.3f, 0, 0}); },
                    kMoving},
        // Turning in place by 40 degrees moves the sphere's rim by about 0.34 m.
        RefreshCase{"ACasterTurnsInPlace",
                    [](SceneView& v, ShadowFit&) {
                      sphere(v, 5) = glm::rotate(sphere(v, 5), glm::radians(40.0f), glm::vec3(0, 1, 0));
                    },
                    kMoving},
        RefreshCase{"ACasterIsAdded",
                    [](SceneView& v, ShadowFit&) {
                      MeshBatch& b = v.meshes[static_cast<int>(MeshKind::Sphere)];
                      b.instances.push_back(b.instances.back());
                      ++b.runs[MeshBatch::SolidCasters];
                    },
                    kMoving},
        RefreshCase{"ACasterDissolvesFurther",
                    [](SceneView& v, ShadowFit&) { v.meshes[static_cast<int>(MeshKind::Box)].instances[0].cutoff = 0.4f; },
                    kMoving},
        RefreshCase{"ANonCasterMoves",
                    [](SceneView& v, ShadowFit&) {
                      MeshBatch& b = v.meshes[static_cast<int>(MeshKind::Sphere)];
                      b.instances.push_back({glm::mat4(1.0f), glm::vec4(1.0f), {}, {}, {}, 0.0f});
                      b.runs[MeshBatch::SolidOnly] = 1;
                    },
                    kNone},
        // Still things give the same matrix every frame: any difference is a change of the scene.
        RefreshCase{"AStaticCasterMovesAHairsBreadth",
                    [](SceneView& v, ShadowFit&) { building(v, 1).model[3].x += 0.001f; }, kAll},
        RefreshCase{"AStaticCasterStartsDissolving",
                    [](SceneView& v, ShadowFit&) {
                      MeshBatch& b = v.meshes[static_cast<int>(MeshKind::Box)];
                      b.instances[1].cutoff = 0.1f;  // now second in the dissolving run
                      b.runs[MeshBatch::DissolvingCasters] = 2;
                      b.runs[MeshBatch::StaticCasters] = 1;
                    },
                    kAll},
        RefreshCase{"TheCoverageMovesToTheNextCell", [](SceneView&, ShadowFit& f) { f.centre.x += 10.0f; }, kAll},
        RefreshCase{"TheLightTurnsByLessThanATexel",
                    [](SceneView&, ShadowFit& f) {
                      f.lightDirection = glm::normalize(f.lightDirection + glm::vec3(0.001f, 0, 0));
                    },
                    kNone},
        RefreshCase{"TheLightTurns",
                    [](SceneView&, ShadowFit& f) {
                      f.lightDirection = glm::normalize(f.lightDirection + glm::vec3(0.05f, 0, 0));
                    },
                    kAll},
        RefreshCase{"TheShadowDistanceChanges", [](SceneView&, ShadowFit& f) { f.radius = 30.0f; }, kAll}),
    [](const auto& info) { return std::string(info.param.name); });

// The frame right after a drawing: movement waits a frame, every other change does not.
class ShadowRefreshNextFrameTest : public RefreshAfterAChange {};

TEST_P(ShadowRefreshNextFrameTest, MovementWaitsAFrameOtherChangesDoNot) {
  ASSERT_EQ(refresh.due(view, fit), kAll);  // never drawn
  drawThenChange();
  EXPECT_EQ(refresh.due(view, fit), GetParam().expected);
  EXPECT_NE(refresh.due(view, fit), kNone);  // the frame after: drawn in any case
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ShadowRefreshNextFrameTest,
    ::testing::Values(
        RefreshCase{"ACasterStepsTwoTexels",
                    [](SceneView& v, ShadowFit&) { sphere(v, 3) = glm::translate(sphere(v, 3), {0.3f, 0, 0}); },
                    kNone},
        RefreshCase{"TheCoverageMovesToTheNextCell", [](SceneView&, ShadowFit& f) { f.centre.x += 10.0f; }, kAll},
        RefreshCase{"ACasterIsRemoved",
                    [](SceneView& v, ShadowFit&) {
                      MeshBatch& b = v.meshes[static_cast<int>(MeshKind::Sphere)];
                      b.instances.pop_back();
                      --b.runs[MeshBatch::SolidCasters];
                    },
                    kMoving},
        RefreshCase{"ACasterDissolvesFurther",
                    [](SceneView& v, ShadowFit&) { v.meshes[static_cast<int>(MeshKind::Box)].instances[0].cutoff = 0.4f; },
                    kMoving},
        RefreshCase{"AStaticCasterIsRemoved",
                    [](SceneView& v, ShadowFit&) {
                      MeshBatch& b = v.meshes[static_cast<int>(MeshKind::Box)];
                      b.instances.pop_back();
                      --b.runs[MeshBatch::StaticCasters];
                    },
                    kAll},
        RefreshCase{"TheLightTurns",
                    [](SceneView&, ShadowFit& f) {
                      f.lightDirection = glm::normalize(f.lightDirection + glm::vec3(0.05f, 0, 0));
                    },
                    kAll}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShadowRefresh, AFastCrowdRedrawsEveryOtherFrame) {
  ShadowRefresh refresh;
  SceneView view = battle();
  const ShadowFit fit = fitAt({0, 0, 20});
  std::string drawings;
  for (int frame = 0; frame < 8; ++frame) {
    for (int i = 0; i < 10; ++i) sphere(view, i) = glm::translate(sphere(view, i), {0.2f, 0, 0});  // a texel a frame
    const ShadowRedraw due = refresh.due(view, fit);
    refresh.drawn(view, fit, due);
    drawings += due == kAll ? 'A' : due == kMoving ? 'x' : '.';
  }
  // The static casters' map is drawn once, with the first frame's.
  EXPECT_EQ(drawings, "A.x.x.x.");
}

TEST(ShadowRefresh, SmallStepsAddUpToARedraw) {
  ShadowRefresh refresh;
  SceneView view = battle();
  const ShadowFit fit = fitAt({0, 0, 20});
  refresh.drawn(view, fit, kAll);
  int redraws = 0;
  for (int frame = 0; frame < 20; ++frame) {
    sphere(view, 0) = glm::translate(sphere(view, 0), {0.05f, 0, 0});  // 3 m/s at 60 frames a second
    const ShadowRedraw needed = refresh.needed(view, fit);
    EXPECT_NE(needed, kAll);
    if (needed != kNone) {
      refresh.drawn(view, fit, needed);
      ++redraws;
    }
  }
  // Every fourth frame: 0.2 m since the last drawing passes the texel of 0.156 m.
  EXPECT_EQ(redraws, 5);
}

// The fit stays put while the camera moves within a cell of its grid, so the static casters' map
// keeps serving; it moves by whole cells, and always covers the sphere ahead of the eye.
TEST(ShadowFit, StaysWithinACellAndCoversTheViewAhead) {
  const glm::vec3 light = glm::normalize(glm::vec3(0.3f, -1.0f, 0.2f));
  const glm::vec3 forward = glm::normalize(glm::vec3(0.0f, -0.6f, 1.0f));
  const float distance = 60.0f;  // a cell of 7.5 m
  const ShadowFit first = ShadowMap::fit({0, 20, -30}, forward, light, distance);
  int moves = 0;
  ShadowFit last = first;
  for (int step = 1; step <= 100; ++step) {  // 20 m along x in 0.2 m steps
    const glm::vec3 eye(0.2f * static_cast<float>(step), 20.0f, -30.0f);
    const ShadowFit now = ShadowMap::fit(eye, forward, light, distance);
    if (now.centre != last.centre) ++moves;
    last = now;
    const glm::vec3 ahead = eye + forward * (distance * 0.5f);
    for (const glm::vec3 edge : {ahead + glm::vec3(30, 0, 0), ahead - glm::vec3(30, 0, 0), ahead + glm::vec3(0, 0, 30)}) {
      const glm::vec4 clip = now.viewProjection * glm::vec4(edge, 1.0f);
      EXPECT_LE(std::abs(clip.x), 1.0f) << "step " << step;
      EXPECT_LE(std::abs(clip.y), 1.0f) << "step " << step;
    }
  }
  EXPECT_GE(moves, 2);
  EXPECT_LE(moves, 6);  // 20 m crosses a few cells of the light's three axes, not a new fit per step
  EXPECT_GT(first.texel(), 60.0f / ShadowMap::kSize);
  EXPECT_LT(first.texel(), 1.2f * 60.0f / ShadowMap::kSize);
}

}  // namespace
}  // namespace zd
