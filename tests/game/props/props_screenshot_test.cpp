// Three props going off among monsters, drawn in a real window (under a virtual X server;
// skipped without a display): a grenade's explosion, an ice bomb's frost and a gas barrel's
// cloud. Each picture is written to the build folder and checked for the colour of its effect
// around the drop point.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/light.h"
#include "engine/render/sprite_registry.h"
#include "engine/ui/canvas.h"
#include "tests/game/props/props_fixture.h"

namespace zd::test {
namespace {

using Colour = glm::u8vec4;

bool fiery(Colour c) { return c.r > 200 && c.g > 90 && c.b < 120 && c.r > c.b + 100; }
bool icy(Colour c) { return c.b > 180 && c.g > 170 && c.r < c.b - 30; }
bool poisonous(Colour c) { return c.g > 120 && c.g > c.r + 30 && c.g > c.b + 50; }

class PropsScreenshotTest : public PropsTest {
 protected:
  void SetUp() override {
    std::string error;
    window = GlWindow::open({.title = "props", .width = 1280, .height = 720, .vsync = false}, error);
    if (!window) GTEST_SKIP() << "no display: " << error;
    ASSERT_TRUE(sprites.load(std::string(ZD_TEST_CONTENT_DIR) + "/sprites.json", error)) << error;
    size = window->drawableSize();
    Canvas::setScreenSize(glm::vec2(size));
    renderer = std::make_unique<Renderer>(sprites);
    field();
  }
  void TearDown() override { Canvas::setScreenSize(Canvas::kDefaultReference); }

  // A patch of battle field seen from above at an angle, and a pack of monsters at `at`.
  void field() {
    Entity& camera = scene().createEntity("Main Camera");
    camera.transform().setPosition({0.0f, 9.0f, -11.0f});
    camera.transform().setEulerAngles({40.0f, 0.0f, 0.0f});
    camera.addComponent<Camera>().fieldOfView = 55.0f;
    Entity& sun = scene().createEntity("Sun");
    sun.transform().setEulerAngles({50.0f, 30.0f, 0.0f});
    sun.addComponent<Light>();
    Entity& floor = ground(200.0f);
    Entity& grass = scene().createEntity("grass", &floor);
    grass.transform().localPosition = {0.0f, 0.5f, 0.0f};
    grass.transform().localScale = {20.0f, 1.0f, 20.0f};
    auto& look = grass.addComponent<MeshRenderer>();
    look.mesh = "plane";
    look.setColour({0.45f, 0.62f, 0.35f, 1.0f});
  }
  void pack(glm::vec3 at) {
    const glm::vec3 offsets[] = {{0, 0, 0}, {1.6f, 0, 0.4f}, {-1.5f, 0, 0.8f}, {0.4f, 0, 1.8f}, {-0.6f, 0, -1.6f}, {1.2f, 0, -1.4f}};
    for (const glm::vec3& o : offsets) {
      Entity& m = monster({.hp = 100000.0f}, at + o * 1.6f);
      Entity& figure = *m.find("身体");
      figure.transform().localPosition = {0.0f, 1.0f, 0.0f};
      figure.transform().localScale = {0.9f, 2.0f, 0.9f};
      figure.getComponent<SkinnedMeshRenderer>()->mesh = "capsule";
    }
  }

  // Draws the frame and writes it to the build folder.
  Picture shoot(const std::string& name) {
    renderer->draw(&scene(), size);
    Picture picture = renderer->readPixels(size);
    std::string error;
    EXPECT_TRUE(writePng(name + ".png", picture, error)) << error;
    return picture;
  }
  // A world point's pixel (x right, y down).
  glm::ivec2 pixelOf(glm::vec3 world) {
    const Camera& camera = *scene().find("Main Camera")->getComponent<Camera>();
    const glm::vec4 clip = camera.projection(float(size.x) / float(size.y)) * camera.view() * glm::vec4(world, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {int((ndc.x * 0.5f + 0.5f) * float(size.x)), int((0.5f - ndc.y * 0.5f) * float(size.y))};
  }
  float share(const Picture& picture, glm::ivec2 centre, int radius, const std::function<bool(Colour)>& test) {
    int hits = 0, all = 0;
    for (int y = centre.y - radius; y <= centre.y + radius; ++y)
      for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
        if (x < 0 || y < 0 || x >= size.x || y >= size.y) continue;
        ++all;
        hits += test(picture.at(x, y)) ? 1 : 0;
      }
    return all ? float(hits) / float(all) : 0.0f;
  }
  // Drops the item at `at` and runs frames until `seconds` after its explosion.
  void goOff(const std::string& item, glm::vec3 at, double seconds) {
    Entity& carrier = drop(item, at + glm::vec3(0.0f, 0.3f, 0.0f));
    Component* prop = nullptr;
    for (auto& c : propOf(carrier).components())
      if (c->type().method("explosion")) prop = c.get();
    while (!prop->isScheduled("GoodsDe")) runFrames(1);
    runSeconds(seconds);
  }

  std::unique_ptr<GlWindow> window;
  SpriteRegistry sprites;
  std::unique_ptr<Renderer> renderer;
  glm::ivec2 size{0};
};

TEST_F(PropsScreenshotTest, AGrenadeExplodesInFireAmongTheMonsters) {
  pack({0.0f, 0.0f, 0.0f});
  goOff("手榴弹", {0.0f, 0.0f, 0.0f}, 0.25);
  const Picture picture = shoot("props_grenade");
  EXPECT_GT(share(picture, pixelOf({0.0f, 1.0f, 0.0f}), 60, fiery), 0.2f) << "a ball of fire";
}

TEST_F(PropsScreenshotTest, AnIceBombFreezesTheMonstersCyan) {
  pack({0.0f, 0.0f, 0.0f});
  goOff("冰冻弹", {0.0f, 0.0f, 0.0f}, 0.3);
  const Picture picture = shoot("props_frost");
  EXPECT_GT(share(picture, pixelOf({0.0f, 1.0f, 0.0f}), 60, icy), 0.2f) << "frost and tinted monsters";
}

TEST_F(PropsScreenshotTest, AGasBarrelWrapsTheMonstersInAGreenCloud) {
  pack({0.0f, 0.0f, 0.0f});
  goOff("毒气木桶", {0.0f, 0.0f, 0.0f}, 2.0);
  const Picture picture = shoot("props_gas");
  EXPECT_GT(share(picture, pixelOf({0.0f, 1.0f, 0.0f}), 60, poisonous), 0.2f) << "a green cloud";
}

}  // namespace
}  // namespace zd::test
