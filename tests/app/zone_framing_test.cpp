// Every shipped zone's opening view on the phones players hold. Sideways the camera stands at its
// rig as the zone was laid out for; upright it stands higher and looks down more steeply, so that
// every building shows whole between the information strip and the item bar, and the reticle at
// the screen's centre still marks the point a drop lands on. Buildings' health bars never show
// through or over the screen's panels.

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/world_ui_cover.h"
#include "game/field/obstacle.h"
#include "game/game_types.h"
#include "tests/game/persistence/save_fixture.h"

namespace zd::test {
namespace {

struct Box {
  glm::vec2 min{1e9f}, max{-1e9f};
  void add(glm::vec2 p) { min = glm::min(min, p), max = glm::max(max, p); }
  bool overlaps(const Box& o) const { return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y; }
};

const glm::vec2 kSideways{1920, 1080};
const std::vector<glm::vec2> kScreens = {kSideways, {1080, 1920}, {1080, 2400}};

std::string named(glm::vec2 s) { return std::to_string(int(s.x)) + "x" + std::to_string(int(s.y)); }

class ZoneFramingTest : public GameSceneTest, public ::testing::WithParamInterface<const char*> {
 protected:
  ZoneFramingTest() { registerGameTypes(); }
  ~ZoneFramingTest() override { Canvas::setScreenSize(Canvas::kDefaultReference); }

  void open(glm::vec2 screen) {
    Canvas::setScreenSize(screen);
    loadScene(GetParam());
    runFrames(2);
  }
  Box rectOf(const Entity& e) {
    Box b;
    for (glm::vec2 c : e.getComponent<RectTransform>()->frame().screenCorners()) b.add(c);
    return b;
  }
  glm::vec2 pixelOf(glm::vec3 world) {
    const std::optional<glm::vec2> p = Camera::main(scene())->worldToScreen(world, Canvas::screenSize());
    EXPECT_TRUE(p) << "behind the camera";
    return p.value_or(glm::vec2(-1e9f));
  }
  // What the camera shows of a building: every vertex of each of its shapes.
  Box pictureOf(const Entity& building) {
    Box b;
    for (const MeshRenderer* r : building.getComponentsInChildren<MeshRenderer>()) {
      const glm::mat4 world = r->entity().transform().worldMatrix();
      for (const MeshVertex& v : proceduralMesh(*r->meshKind()).vertices) b.add(pixelOf(glm::vec3(world * glm::vec4(v.position, 1))));
    }
    return b;
  }
  std::vector<Entity*> buildings() {
    std::vector<Entity*> out;
    for (Entity* root : scene().roots())
      if (root->getComponent<Obstacle>()) out.push_back(root);
    return out;
  }
  // The shown screen panels that world bars must keep clear of.
  std::vector<std::pair<std::string, Box>> covers() {
    std::vector<std::pair<std::string, Box>> out;
    for (const UiElement& el : scene().system<UiSystem>().screenElements())
      if (el.rectTransform && el.entity->getComponent<WorldUiCover>()) out.emplace_back(el.entity->path(), rectOf(*el.entity));
    return out;
  }
};

TEST_P(ZoneFramingTest, EveryBuildingShowsAtTheStartAndTheReticleMarksTheDropPoint) {
  for (glm::vec2 screen : kScreens) {
    SCOPED_TRACE(named(screen));
    open(screen);
    const Entity& rig = at("/摄像机");
    const Transform& eye = Camera::main(scene())->entity().transform();
    if (screen == kSideways) {
      // The view the zone was laid out for: the camera at the rig, pitched 50 degrees down.
      EXPECT_EQ(eye.position(), rig.transform().position());
      EXPECT_NEAR(eye.localEulerAngles().x, 50.0f, 1e-3f);
    } else {
      EXPECT_GT(eye.position().y, rig.transform().position().y) << "upright the camera stands higher";
    }
    const Box strip = rectOf(at("/Canvas/信息栏"));
    const Box bar = rectOf(at("/Canvas/道具栏"));
    // Sideways a roof may reach under the strip; upright there is room between strip and bar.
    const float top = screen == kSideways ? screen.y : strip.min.y;
    const float bottom = screen == kSideways ? 0.0f : bar.max.y;
    const std::vector<Entity*> all = buildings();
    EXPECT_GE(all.size(), 3u);
    for (const Entity* b : all) {
      const Box p = pictureOf(*b);
      EXPECT_TRUE(p.min.x >= 0 && p.max.x <= screen.x && p.min.y >= bottom && p.max.y <= top)
          << b->name << " shows at x " << p.min.x << ".." << p.max.x << ", y " << p.min.y << ".." << p.max.y
          << " of the open field x 0.." << screen.x << ", y " << bottom << ".." << top;
    }
    const glm::vec2 drop = pixelOf(at("/摄像机/放置点").transform().position());
    const Box reticle = rectOf(at("/Canvas/准星"));
    EXPECT_NEAR(drop.x, (reticle.min.x + reticle.max.x) / 2, 2.0f);
    EXPECT_NEAR(drop.y, (reticle.min.y + reticle.max.y) / 2, 2.0f);
    const glm::vec2 avatar = pixelOf(at("/摄像机/Player").transform().position());
    EXPECT_GT(avatar.y, bar.max.y) << "the avatar stands above the item bar";
  }
}

TEST_P(ZoneFramingTest, TheCameraTakesTheViewOfTheScreensOrientationWhenThePhoneTurns) {
  open({1080, 1920});
  const Transform& eye = Camera::main(scene())->entity().transform();
  const glm::vec3 upright = eye.localPosition;
  const float uprightPitch = eye.localEulerAngles().x;
  Canvas::setScreenSize(kSideways);
  runFrames(1);
  EXPECT_EQ(eye.localPosition, glm::vec3(0.0f));
  EXPECT_NEAR(eye.localEulerAngles().x, 50.0f, 1e-3f);
  Canvas::setScreenSize({1080, 2400});
  runFrames(1);
  EXPECT_EQ(eye.localPosition, upright);
  EXPECT_NEAR(eye.localEulerAngles().x, uprightPitch, 1e-3f);
}

TEST_P(ZoneFramingTest, ABuildingsBarThatReachesUnderAPanelIsNotDrawn) {
  for (glm::vec2 screen : kScreens) {
    SCOPED_TRACE(named(screen));
    open(screen);
    // Backing the rig away carries the buildings up the screen, under the strip and the top bar.
    Transform& rig = at("/摄像机").transform();
    int underAPanel = 0;
    for (int step = 0; step < 60; ++step) {
      const std::vector<std::pair<std::string, Box>> panels = covers();
      ASSERT_FALSE(panels.empty());
      const std::vector<UiElement> drawn = scene().system<UiSystem>().elements();
      for (const Entity* b : buildings()) {
        const Entity& barOf = *b->find("血条画布/血条");
        const Box r = rectOf(barOf);
        const bool listed =
            std::any_of(drawn.begin(), drawn.end(), [&](const UiElement& el) { return el.entity == &barOf; });
        std::string under;
        for (const auto& [path, box] : panels)
          if (r.overlaps(box)) under = path;
        if (!under.empty()) ++underAPanel;
        EXPECT_EQ(listed, under.empty()) << "step " << step << ": " << b->name << "'s bar"
                                         << (under.empty() ? " is not drawn in the open" : " is drawn under " + under);
      }
      rig.localPosition.z -= 1.5f;
      runFrames(1);
    }
    EXPECT_GT(underAPanel, 0) << "no bar went under a panel";
  }
}

INSTANTIATE_TEST_SUITE_P(Zones, ZoneFramingTest, ::testing::Values("C区", "B区", "A区", "S区", "无尽模式"),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace zd::test
