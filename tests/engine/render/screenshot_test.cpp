// Draws the render test scene in a real window (under a virtual X server; skipped without a
// display) and checks that each element is where it belongs and has its colour.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/gl/figure_pass.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/gl/ui_shape_split.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_types.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/support/picture_checks.h"

namespace zd::test {
namespace {

using Colour = glm::u8vec4;

bool reddish(Colour c) { return c.r > 80 && c.r > 2 * c.g && c.r > 2 * c.b; }
bool bluish(Colour c) { return c.b > 80 && c.b > 2 * c.r && c.b > c.g + 40; }
bool yellow(Colour c) { return c.r > 200 && c.g > 200 && c.b < 120; }
bool white(Colour c) { return c.r > 220 && c.g > 220 && c.b > 220; }
bool near(Colour c, Colour want, int tolerance = 30) {
  return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance && std::abs(c.b - want.b) <= tolerance;
}
float luminance(Colour c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

class ScreenshotTest : public RenderTest {
 protected:
  void SetUp() override {
    std::string error;
    window = GlWindow::open({.title = "render test", .width = 1280, .height = 720, .vsync = false}, error);
    if (!window) GTEST_SKIP() << "no display: " << error;
    registerUiTypes();
    useContent(ZD_RENDER_TEST_CONTENT);
    ASSERT_TRUE(sprites.load(std::string(ZD_RENDER_TEST_CONTENT) + "/sprites.json", error)) << error;
    size = window->drawableSize();
    Canvas::setScreenSize(glm::vec2(size));
    loadScene("screen");
    runFrames(30);
    renderer = std::make_unique<Renderer>(sprites);
    draw();
  }
  void TearDown() override { Canvas::setScreenSize(Canvas::kDefaultReference); }

  void draw() {
    renderer->draw(&scene(), size);
    picture = renderer->readPixels(size);
  }
  // A world point's pixel (x right, y down).
  glm::ivec2 pixelOf(glm::vec3 world) {
    return test::pixelOf(*scene().find("Main Camera")->getComponent<Camera>(), size, world);
  }
  // A point of a UI element at a fraction of its rectangle (0,0 bottom-left), as a pixel.
  glm::ivec2 pixelOfUi(const char* path, glm::vec2 fraction) {
    const UiFrame frame = scene().findPath(path)->getComponent<RectTransform>()->frame();
    const glm::vec2 p = frame.toScreenPoint(frame.local.min + frame.local.size * fraction);
    return {int(p.x), size.y - 1 - int(p.y)};
  }
  // An image on the canvas, centred `position` from the middle.
  Image& addImage(const char* name, glm::vec2 position, glm::vec2 sizeDelta, const char* sprite, glm::vec4 colour) {
    Entity& e = scene().createEntity(name, scene().find("Canvas"));
    auto& r = e.addComponent<RectTransform>();
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    r.anchoredPosition = position;
    r.sizeDelta = sizeDelta;
    auto& image = e.addComponent<Image>();
    image.sprite = sprite;
    image.color = colour;
    return image;
  }
  Colour at(glm::ivec2 p) { return picture.at(p.x, p.y); }
  float share(glm::ivec2 centre, int radius, const PixelTest& test) { return shareOf(picture, centre, radius, test); }
  float meanLuminance(glm::ivec2 centre, int radius) {
    float sum = 0.0f;
    int n = 0;
    for (int y = centre.y - radius; y <= centre.y + radius; ++y)
      for (int x = centre.x - radius; x <= centre.x + radius; ++x, ++n) sum += luminance(picture.at(x, y));
    return sum / float(n);
  }

  std::unique_ptr<GlWindow> window;
  SpriteRegistry sprites;
  std::unique_ptr<Renderer> renderer;
  glm::ivec2 size{0};
  Picture picture;
};

TEST_F(ScreenshotTest, LitBoxIsRedWithItsTopBrighterAndItsShadowOnTheGround) {
  EXPECT_GT(share(pixelOf({-3, 1, -1}), 8, reddish), 0.95f);
  EXPECT_GT(luminance(at(pixelOf({-3, 2, 0}))), luminance(at(pixelOf({-3, 1, -1}))) + 10.0f);
  // The ground where the box's middle casts its shadow, against open ground in front.
  const Light& sun = *scene().find("Sun")->getComponent<Light>();
  const glm::vec3 inBox(-3.0f, 1.5f, 0.0f);
  const glm::vec3 shadowed = inBox + sun.direction() * (inBox.y / -sun.direction().y);
  const glm::ivec2 shadowPixel = pixelOf(shadowed), openPixel = pixelOf({0.0f, 0.0f, -4.0f});
  EXPECT_LT(meanLuminance(shadowPixel, 4), 0.7f * meanLuminance(openPixel, 4));
  EXPECT_EQ(renderer->stats().meshUploads, 2);  // plane and box, once each

  scene().find("Sun")->getComponent<Light>()->shadows = false;
  draw();
  EXPECT_NEAR(meanLuminance(shadowPixel, 4), meanLuminance(openPixel, 4), 12.0f);
}

TEST_F(ScreenshotTest, MoreRenderersOfTheSameMeshesNeedNoMoreDrawCallsOrUploads) {
  const RenderStats before = renderer->stats();
  for (int i = 0; i < 50; ++i) {
    auto& r = scene().createEntity("Crate").addComponent<MeshRenderer>();
    r.entity().transform().localPosition = {static_cast<float>(i % 10) - 5.0f, 0.5f, 6.0f + static_cast<float>(i / 10)};
  }
  draw();
  EXPECT_EQ(renderer->stats().renderers, before.renderers + 50);
  EXPECT_EQ(renderer->stats().drawCalls, before.drawCalls);
  EXPECT_EQ(renderer->stats().meshUploads, before.meshUploads);
}

// The game's loop prepares a frame (its shadow map) before it swaps the one drawn before. A crate
// added in front casts a new shadow, so the map is drawn in prepare(); the frame must be the one
// a new renderer draws in one go, the crate's shadow on the ground included.
TEST_F(ScreenshotTest, FramePreparedBeforeTheSwapIsTheFrameDrawnInOneGo) {
  auto& crate = scene().createEntity("Crate").addComponent<MeshRenderer>();
  crate.entity().transform().localPosition = {1.5f, 0.5f, -3.0f};
  renderer->prepare(&scene());
  window->swap();
  draw();
  const Picture prepared = picture;
  const int preparedCalls = renderer->stats().drawCalls;
  const Light& sun = *scene().find("Sun")->getComponent<Light>();
  const glm::vec3 inCrate(1.5f, 0.9f, -3.0f);  // near its top: the shadow falls clear of it
  const glm::ivec2 shadowPixel = pixelOf(inCrate + sun.direction() * (inCrate.y / -sun.direction().y));
  EXPECT_LT(meanLuminance(shadowPixel, 2), 0.7f * meanLuminance(pixelOf({0.0f, 0.0f, -4.0f}), 4));
  Renderer fresh(sprites);
  fresh.draw(&scene(), size);
  EXPECT_TRUE(prepared.rgba == fresh.readPixels(size).rgba);
  EXPECT_EQ(preparedCalls, fresh.stats().drawCalls);  // the shadow pass's calls counted in both

  scene().find("Sun")->getComponent<Light>()->shadows = false;
  draw();
  EXPECT_FALSE(prepared.rgba == picture.rgba);  // the shadows were in the prepared frame
}

TEST_F(ScreenshotTest, DissolveCutOffShowsTheBoxWholePartlyOrNotAtAll) {
  const glm::ivec2 face = pixelOf({3, 1, -1});
  const float half = share(face, 20, bluish);
  EXPECT_GT(half, 0.15f);
  EXPECT_LT(half, 0.85f);
  auto* box = scene().find("Dissolving Box")->getComponent<MeshRenderer>();
  box->setFloat("_Cutoff", 0.0f);
  draw();
  EXPECT_GT(share(face, 20, bluish), 0.95f);
  box->setFloat("_Cutoff", 1.0f);
  draw();
  EXPECT_EQ(share(face, 20, bluish), 0.0f);
}

// A model's figure (the two-bone sample: a red box under a blue one) drawn where the test
// scene is empty, by its vertex colours, skinned by its clip, with a dark outline round it.
TEST_F(ScreenshotTest, FigureShowsItsVertexColoursPosedByItsClipInsideADarkOutline) {
  Entity& e = scene().createEntity("Figure");
  e.transform().localPosition = {0.0f, 0.0f, -5.0f};
  e.transform().localScale = glm::vec3(1.5f);
  auto& r = e.addComponent<SkinnedMeshRenderer>();
  r.model = std::string(ZD_TEST_DATA_DIR) + "/models/two_bones.glb";
  r.clips = {{"", "bend", false}};
  draw();
  const RenderStats rest = renderer->stats();
  EXPECT_GT(share(pixelOf({0, 0.75f, -5}), 3, reddish), 0.9f);
  EXPECT_GT(share(pixelOf({0, 2.7f, -5}), 3, bluish), 0.9f);
  EXPECT_EQ(rest.figureTriangles, 24);
  // Along a row through the red box: dark pixels on both sides of the red run.
  const glm::ivec2 middle = pixelOf({0, 0.75f, -5});
  int left = middle.x, right = middle.x;
  while (reddish(at({left - 1, middle.y}))) --left;
  while (reddish(at({right + 1, middle.y}))) ++right;
  EXPECT_LT(luminance(at({left - 1, middle.y})), 40.0f);
  EXPECT_LT(luminance(at({right + 1, middle.y})), 40.0f);
  EXPECT_GT(luminance(at({right + 1 + int(FigurePass::kOutlinePixels) + 1, middle.y})), 100.0f) << "the outline is thin";

  r.advance(0.0f);  // the clip starts
  r.advance(1.0f);  // the lower box has turned level
  draw();
  EXPECT_EQ(share(pixelOf({0, 2.9f, -5}), 2, bluish), 0.0f) << "the lower box left the top";
  EXPECT_GT(share(pixelOf({0, 1.5f, -5 + 1.0f}), 2, bluish), 0.9f) << "it points forward, away from this camera";
}

TEST_F(ScreenshotTest, ParticleBurstGlowsYellowAroundItsEmitter) {
  EXPECT_GT(share(pixelOf({0, 3.5f, 0}), 6, yellow), 0.9f);
  EXPECT_EQ(share(pixelOf({0, 6.0f, 0}), 6, yellow), 0.0f);
  EXPECT_GT(renderer->stats().particles, 0);
}

// The title's white and red pixels and their mean x.
struct TitleColours {
  long whites = 0, reds = 0, whiteX = 0, redX = 0;
};

TitleColours titleColours(const Picture& picture, glm::ivec2 topLeft, glm::ivec2 bottomRight) {
  TitleColours out;
  for (int y = topLeft.y; y <= bottomRight.y; ++y)
    for (int x = topLeft.x; x <= bottomRight.x; ++x) {
      const Colour c = picture.at(x, y);
      if (white(c)) out.whiteX += x, ++out.whites;
      if (c.r > 200 && c.g < 90 && c.b < 90) out.redX += x, ++out.reds;
    }
  if (out.whites) out.whiteX /= out.whites;
  if (out.reds) out.redX /= out.reds;
  return out;
}

TEST_F(ScreenshotTest, TextShowsItsChineseInWhiteAndTheMarkedRunInRed) {
  // The title's rectangle: white glyphs first, the red run after them on the same line.
  const auto c = titleColours(picture, pixelOfUi("/Canvas/Title", {0, 1}), pixelOfUi("/Canvas/Title", {1, 0}));
  ASSERT_GT(c.whites, 300);
  ASSERT_GT(c.reds, 300);
  EXPECT_LT(c.whiteX, c.redX);
}

TEST_F(ScreenshotTest, TextAtANewSizeInALaterFrameShowsItsNewGlyphs) {
  // Every glyph of the title is rendered again at the new size, after the first frame's.
  const auto before = titleColours(picture, pixelOfUi("/Canvas/Title", {0, 1}), pixelOfUi("/Canvas/Title", {1, 0}));
  scene().findPath("/Canvas/Title")->getComponent<Text>()->fontSize = 96;
  draw();
  const auto after = titleColours(picture, pixelOfUi("/Canvas/Title", {0, 1}), pixelOfUi("/Canvas/Title", {1, 0}));
  EXPECT_GT(after.whites, before.whites);  // bigger glyphs, more of their pixels
  EXPECT_GT(after.reds, before.reds);
  EXPECT_LT(after.whiteX, after.redX);
}

TEST_F(ScreenshotTest, SpriteImageIsAYellowCoinWithADarkGlyph) {
  EXPECT_TRUE(near(at(pixelOfUi("/Canvas/Coin", {0.15f, 0.5f})), {242, 194, 48, 255}));
  EXPECT_FALSE(near(at(pixelOfUi("/Canvas/Coin", {0.03f, 0.03f})), {242, 194, 48, 255}));  // outside the circle
  EXPECT_GT(share(pixelOfUi("/Canvas/Coin", {0.5f, 0.5f}), 20, [](Colour c) { return luminance(c) < 110; }), 0.05f);
}

TEST_F(ScreenshotTest, SliderFillsToItsValueWithTheHandleThere) {
  EXPECT_TRUE(near(at(pixelOfUi("/Canvas/View Slider", {0.1f, 0.5f})), {32, 192, 64, 255}));
  EXPECT_TRUE(white(at(pixelOfUi("/Canvas/View Slider", {0.25f, 0.5f}))));
  EXPECT_TRUE(near(at(pixelOfUi("/Canvas/View Slider", {0.7f, 0.5f})), {48, 48, 48, 255}, 12));
}

// Opaque UI keeps the 3D passes off the pixels it covers. Over the lit box and the ground, an
// opaque panel must show its own colour, a half-clear one the scene through it as blending gives,
// and every pixel outside both must be what the frame without them showed.
TEST_F(ScreenshotTest, OpaquePanelHidesTheSceneAClearOneShowsItThroughAndTheRestIsUnchanged) {
  Image& opaque = addImage("Opaque", {-250, -60}, {360, 260}, "", glm::vec4(0.0f));
  Image& clear = addImage("Clear", {250, -60}, {360, 260}, "", glm::vec4(0.0f));
  runFrames(1);
  draw();
  const Picture without = picture;
  const glm::vec4 panel(0.2f, 0.7f, 0.3f, 1.0f);
  opaque.color = panel;
  clear.color = glm::vec4(glm::vec3(panel), 0.5f);
  draw();

  const glm::ivec2 lo[] = {pixelOfUi("/Canvas/Opaque", {0, 1}), pixelOfUi("/Canvas/Clear", {0, 1})};
  const glm::ivec2 hi[] = {pixelOfUi("/Canvas/Opaque", {1, 0}), pixelOfUi("/Canvas/Clear", {1, 0})};
  auto inside = [&](int panel, glm::ivec2 p, int margin) {
    return p.x >= lo[panel].x + margin && p.x <= hi[panel].x - margin && p.y >= lo[panel].y + margin &&
           p.y <= hi[panel].y - margin;
  };
  const Colour solid(glm::round(panel * 255.0f));
  int scene = 0, wrongOpaque = 0, wrongClear = 0, wrongOutside = 0;
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x) {
      const Colour now = at({x, y}), before = without.at(x, y);
      if (inside(0, {x, y}, 1)) {
        wrongOpaque += !near(now, solid, 1);
        scene += !near(before, solid, 40);  // the panel really hides something
      } else if (inside(1, {x, y}, 1)) {
        wrongClear += !near(now, Colour(glm::round(0.5f * glm::vec4(solid) + 0.5f * glm::vec4(before))), 2);
      } else if (!inside(0, {x, y}, -1) && !inside(1, {x, y}, -1)) {
        wrongOutside += now != before;
      }
    }
  EXPECT_GT(scene, (hi[0].x - lo[0].x) * (hi[0].y - lo[0].y) / 2);
  EXPECT_EQ(wrongOpaque, 0);
  EXPECT_EQ(wrongClear, 0);
  EXPECT_EQ(wrongOutside, 0);
}

// The UI pass draws a big circle's or rounded rectangle's inside apart from its outline band.
// Seen through half transparency over an opaque backing, a pixel drawn twice or left out along a
// seam between the pieces, or an inside drawn with less than full cover, would stand out from
// its neighbours: every pixel two or more pixels inside the outline must be the same colour.
TEST_F(ScreenshotTest, BigShapesFillTheirInsideEvenlyWithoutSeams) {
  addImage("Backing", {0, 0}, {1700, 700}, "", {0.1f, 0.2f, 0.6f, 1.0f});
  addImage("Tile", {-400, 0}, {700, 400}, "tile", {1.0f, 0.4f, 0.1f, 0.5f});
  addImage("Disc", {450, 0}, {520, 420}, "disc", {0.9f, 0.9f, 0.2f, 0.5f});
  runFrames(1);
  draw();

  struct Case {
    const char* path;
    float (*distanceInside)(glm::vec2 p, glm::vec2 half);  // pixels from the outline, p from the centre
  };
  const Case cases[] = {
      {"/Canvas/Tile",
       [](glm::vec2 p, glm::vec2 half) {
         const float r = roundedRectRadius(half);
         const glm::vec2 q = glm::abs(p) - (half - r);
         return -(glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r);
       }},
      {"/Canvas/Disc",  // the ellipse's scaled radius, a lower bound on the distance in pixels
       [](glm::vec2 p, glm::vec2 half) { return (1.0f - glm::length(p / half)) * std::min(half.x, half.y); }},
  };
  for (const Case& c : cases) {
    const glm::ivec2 lo = pixelOfUi(c.path, {0, 1}), hi = pixelOfUi(c.path, {1, 0});  // top-left, bottom-right
    const glm::vec2 centre = 0.5f * glm::vec2(lo + hi), half = 0.5f * glm::vec2(hi - lo);
    const Colour expected = at(glm::ivec2(centre));
    int checked = 0, off = 0;
    for (int y = lo.y; y <= hi.y; ++y)
      for (int x = lo.x; x <= hi.x; ++x) {
        if (c.distanceInside(glm::vec2(x, y) + 0.5f - centre, half) < 2.5f) continue;
        ++checked;
        if (!near(at({x, y}), expected, 1)) ++off;
      }
    EXPECT_GT(checked, int(0.6f * 4.0f * half.x * half.y)) << c.path;
    EXPECT_EQ(off, 0) << c.path << ": " << off << " of " << checked << " inside pixels differ from the centre";
    for (const glm::ivec2 corner : {lo, hi, glm::ivec2(lo.x, hi.y), glm::ivec2(hi.x, lo.y)})
      EXPECT_FALSE(near(at(corner + glm::ivec2(glm::sign(centre - glm::vec2(corner)))), expected, 8))
          << c.path << ": a corner is outside the shape";
  }
}

}  // namespace
}  // namespace zd::test
