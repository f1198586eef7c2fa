// Three props going off among monsters in the practice field, drawn through the battle camera in
// a real window (under a virtual X server; skipped without a display): a grenade's explosion, an
// ice bomb's frost and a gas barrel's cloud. Each picture is written to the working folder and
// checked for the colour of its effect around the pack.

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/sprite_registry.h"
#include "engine/ui/canvas.h"
#include "tests/game/props/battle_fixture.h"
#include "tests/support/picture_checks.h"

namespace zd::test {
namespace {

using Colour = glm::u8vec4;

bool fiery(Colour c) { return c.r > 200 && c.g > 90 && c.b < 120 && c.r > c.b + 100; }
bool icy(Colour c) { return c.b > 180 && c.g > 170 && c.r < c.b - 30; }
bool poisonous(Colour c) { return c.g > 120 && c.g > c.r + 30 && c.g > c.b + 50; }

class PropsScreenshotTest : public FieldTest {
 protected:
  void SetUp() override {
    std::string error;
    window = GlWindow::open({.title = "props", .width = 1280, .height = 720, .vsync = false}, error);
    if (!window) GTEST_SKIP() << "no display: " << error;
    ASSERT_TRUE(sprites.load(std::string(ZD_TEST_CONTENT_DIR) + "/sprites.json", error)) << error;
    size = window->drawableSize();
    Canvas::setScreenSize(glm::vec2(size));
    renderer = std::make_unique<Renderer>(sprites);
    loadField();
  }
  void TearDown() override { Canvas::setScreenSize(Canvas::kDefaultReference); }

  // Where the drop button puts things: 1 unit ahead of the placement point, on the ground.
  glm::vec3 dropPoint() {
    const glm::vec3 p = everywhere<PlayerAttacks>(scene()).at(0)->entity().transform().position();
    return {p.x, 0.0f, p.z + 1.0f};
  }
  // A pack at the drop point, the item dropped on it, and frames run to `seconds` after its
  // explosion; then the picture, written as `name`.png.
  Picture goOff(const std::string& item, double seconds, const std::string& name) {
    const glm::vec3 centre = dropPoint();
    spawnPack(centre);
    runFrames(30);
    Entity& carrier = dropAt(item, centre);
    Component* prop = nullptr;
    for (auto& c : carrier.transform().child(0)->components())
      if (c->type().method("explosion")) prop = c.get();
    while (!prop->isScheduled("GoodsDe")) runFrames(1);
    runSeconds(seconds);
    renderer->draw(&scene(), size);
    Picture picture = renderer->readPixels(size);
    std::string error;
    EXPECT_TRUE(writePng(name + ".png", picture, error)) << error;
    return picture;
  }
  // The share of pixels in the square of `radius` around the pack that pass `test`.
  float shareAroundPack(const Picture& picture, int radius, const PixelTest& test) {
    const Camera& camera = *scene().find("Main Camera")->getComponent<Camera>();
    return shareOf(picture, pixelOf(camera, size, dropPoint() + glm::vec3(0.0f, 1.0f, 0.0f)), radius, test);
  }

  std::unique_ptr<GlWindow> window;
  SpriteRegistry sprites;
  std::unique_ptr<Renderer> renderer;
  glm::ivec2 size{0};
};

TEST_F(PropsScreenshotTest, AGrenadeExplodesInFireAmongTheMonsters) {
  const Picture picture = goOff("手榴弹", 0.25, "props_grenade");
  EXPECT_GT(shareAroundPack(picture, 60, fiery), 0.2f) << "a ball of fire";
}

TEST_F(PropsScreenshotTest, AnIceBombFreezesTheMonstersCyan) {
  const Picture picture = goOff("冰冻弹", 0.4, "props_frost");
  EXPECT_GT(shareAroundPack(picture, 60, icy), 0.2f) << "frost and tinted monsters";
}

TEST_F(PropsScreenshotTest, AGasBarrelWrapsTheMonstersInAGreenCloud) {
  const Picture picture = goOff("毒气木桶", 2.0, "props_gas");
  EXPECT_GT(shareAroundPack(picture, 60, poisonous), 0.2f) << "a green cloud";
}

}  // namespace
}  // namespace zd::test
