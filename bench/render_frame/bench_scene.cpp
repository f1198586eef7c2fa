/*
 * Builds a battle-like scene from fixed numbers, so repeated builds give the same layout.
 * buildBattleScene adds camera, sun, ground, figures, an emitter and the UI, all as entities of
 * the scene passed in. Each figure is a small tree of meshes whose root carries a Walker, which
 * moves it and its arms once a frame from Time::delta(). The UI hangs from one canvas and is
 * static here: its numbers are literals, not read from a battle.
 */
#include "bench/render_frame/bench_scene.h"

#include <cmath>
#include <string>

#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace zd::bench {

namespace {

// Walks its figure round a circle and swings the arms, as an animated monster would.
class Walker : public Component {
 public:
  // The circle's middle in the parent's space; its y is the height the figure keeps.
  glm::vec3 centre{0.0f};
  float radius = 2.0f;
  // Angle in radians, also the clock for the arms. A different starting value keeps figures out of
  // step.
  float phase = 0.0f;

  void onFrame() override {
    // One radian a second, so a lap takes about 6.3 seconds. The arms use six times the phase,
    // giving just under one full swing a second.
    phase += Time::delta();
    Transform& t = entity().transform();
    t.localPosition = centre + glm::vec3(std::cos(phase) * radius, 0.0f, std::sin(phase) * radius);
    // The minus sign turns the figure along its path: at phase 0 it stands at +x and moves towards
    // +z, and a yaw of -phase keeps its local +z on that tangent.
    t.setLocalEulerAngles({0.0f, -glm::degrees(phase), 0.0f});
    const float swing = 40.0f * std::sin(phase * 6.0f);
    // The arms are looked up by the names figure() gives them, so renaming one there stops its
    // swing without an error. The opposite signs put the arms half a swing apart.
    if (Entity* arm = entity().find("ArmL")) arm->transform().setLocalEulerAngles({swing, 0.0f, 0.0f});
    if (Entity* arm = entity().find("ArmR")) arm->transform().setLocalEulerAngles({-swing, 0.0f, 0.0f});
  }
};

// R may be any component with a `mesh` and a `material.color`. A null parent puts the part at the
// top of the scene, as the ground is.
template <typename R = MeshRenderer>
Entity& part(Scene& s, Entity* parent, const char* name, const char* mesh, glm::vec3 position, glm::vec3 scale,
             glm::vec4 colour) {
  Entity& e = s.createEntity(name, parent);
  e.transform().localPosition = position;
  e.transform().localScale = scale;
  auto& r = e.addComponent<R>();
  r.mesh = mesh;
  r.material.color = colour;
  return e;
}

// Lays the figures out in rows of ten, five units apart. Figure 37 is column 7, row 3, so its
// centre is x = 7 * 5 - 22.5 = 12.5 and z = 3 * 5 - 15 = 0.
Entity& figure(Scene& s, int i) {
  Entity& root = s.createEntity("Figure " + std::to_string(i));
  auto& w = root.addComponent<Walker>();
  // `i / 10` must stay an integer division, since it picks the row. With a radius of 2,
  // neighbouring circles keep a gap of one unit.
  w.centre = {static_cast<float>(i % 10) * 5.0f - 22.5f, 0.0f, static_cast<float>(i / 10) * 5.0f - 15.0f};
  w.phase = static_cast<float>(i) * 0.7f;
  // Eight shades of red, repeating: figure 37 has 37 % 8 = 5, so red is 0.3 + 0.25 = 0.55.
  const glm::vec4 skin(0.3f + 0.05f * static_cast<float>(i % 8), 0.55f, 0.3f, 1.0f);
  part<SkinnedMeshRenderer>(s, &root, "Body", "capsule", {0, 1.0f, 0}, {0.8f, 0.6f, 0.8f}, skin);
  part(s, &root, "Head", "sphere", {0, 1.95f, 0}, glm::vec3(0.55f), skin);
  // The arm entity is a pivot at shoulder height with no mesh. Its cylinder hangs 0.35 below, so
  // turning the pivot swings the arm from the shoulder instead of about its middle.
  Entity& armL = s.createEntity("ArmL", &root);
  armL.transform().localPosition = {-0.5f, 1.4f, 0};
  part(s, &armL, "Arm", "cylinder", {0, -0.35f, 0}, {0.18f, 0.35f, 0.18f}, skin);
  Entity& armR = s.createEntity("ArmR", &root);
  armR.transform().localPosition = {0.5f, 1.4f, 0};
  part(s, &armR, "Arm", "cylinder", {0, -0.35f, 0}, {0.18f, 0.35f, 0.18f}, skin);
  // A child of the right arm's pivot, so it follows that swing.
  part(s, &armR, "Club", "box", {0, -0.8f, 0.3f}, {0.15f, 0.15f, 0.8f}, {0.45f, 0.3f, 0.15f, 1.0f});
  return root;
}

// One point serves as both anchors and the pivot, so `size` is the element's own size and
// `position` runs from that point of the parent to the same point of the element. With anchor {1,
// 1}, {-40, -140} means 40 in from the right and 140 down from the top.
Entity& element(Scene& s, Entity& parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  Entity& e = s.createEntity(name, &parent);
  auto& r = e.addComponent<RectTransform>();
  r.anchorMin = r.anchorMax = r.pivot = anchor;
  r.anchoredPosition = position;
  r.sizeDelta = size;
  return e;
}

void image(Entity& e, const char* sprite, glm::vec4 colour = glm::vec4(1.0f)) {
  auto& i = e.addComponent<Image>();
  i.sprite = sprite;
  i.color = colour;
}

void text(Entity& e, const std::string& value, int size, TextAlignment alignment, glm::vec4 colour = glm::vec4(1.0f)) {
  auto& t = e.addComponent<Text>();
  t.text = value;
  t.fontSize = size;
  t.alignment = alignment;
  t.color = colour;
}

void buildUi(Scene& s) {
  Entity& canvas = s.createEntity("Canvas");
  canvas.addComponent<Canvas>();
  Entity& bar = element(s, canvas, "Top Bar", {0.5f, 1.0f}, {0, 0}, {1920, 110});
  image(bar, "", {0.1f, 0.12f, 0.16f, 0.85f});
  image(element(s, bar, "Coin", {0, 0.5f}, {30, 0}, {70, 70}), "coin");
  text(element(s, bar, "Coins", {0, 0.5f}, {110, 0}, {260, 70}), ":12850", 44, TextAlignment::MiddleLeft,
       {1.0f, 0.85f, 0.3f, 1.0f});
  image(element(s, bar, "Sapphire", {0, 0.5f}, {400, 0}, {70, 70}), "sapphire");
  text(element(s, bar, "Sapphires", {0, 0.5f}, {480, 0}, {200, 70}), ":36", 44, TextAlignment::MiddleLeft);
  Entity& clock = element(s, bar, "Clock", {0.5f, 0.5f}, {0, 0}, {600, 36});
  image(clock, "", {0.2f, 0.2f, 0.2f, 1.0f});
  auto& timebar = clock.addComponent<Slider>();
  // Set before the value, so that 140 lies in range when it arrives. 140 of 360 leaves the 220
  // seconds written in the wave label.
  timebar.maxValue = 360.0f;
  timebar.setValue(140.0f);
  text(element(s, bar, "Wave", {1, 0.5f}, {-40, 0}, {420, 70}), "第 <color=#FF5040>3</color> 波 剩余 220 秒", 40,
       TextAlignment::MiddleRight);

  Entity& items = element(s, canvas, "Item Bar", {0.5f, 0}, {0, 20}, {1000, 170});
  image(items, "panel", {0.2f, 0.22f, 0.28f, 0.8f});
  // Icons and names are paired by index, and the loop's 6 must match the length of both.
  const char* icons[] = {"icon_grenade", "icon_missile", "icon_landmine", "icon_incendiary", "icon_icebomb", "icon_spear"};
  const char* names[] = {"手榴弹", "导弹", "地雷", "剧烈燃烧弹", "冰冻弹", "长枪"};
  for (int i = 0; i < 6; ++i) {
    // Slots are 140 wide at a step of 160: the last starts at 30 + 160 * 5 = 830 and ends at 970,
    // inside the bar's 1000.
    Entity& slot = element(s, items, names[i], {0, 0.5f}, {30.0f + 160.0f * static_cast<float>(i), 10}, {140, 140});
    image(slot, "slot");
    image(element(s, slot, "Icon", {0.5f, 0.5f}, {0, 12}, {96, 96}), icons[i]);
    text(element(s, slot, "Count", {1, 0}, {-8, 4}, {60, 40}), std::to_string(3 + i), 30, TextAlignment::LowerRight);
    text(element(s, slot, "Name", {0.5f, 0}, {0, -34}, {160, 36}), names[i], 26, TextAlignment::MiddleCenter);
  }
  auto& stick = element(s, canvas, "Joystick", {0, 0}, {60, 60}, {300, 300}).addComponent<Joystick>();
  image(stick.entity(), "reticle", {1, 1, 1, 0.35f});
  image(element(s, canvas, "Drop", {1, 0}, {-80, 80}, {220, 220}), "icon_grenade");
  Entity& view = element(s, canvas, "View", {1, 1}, {-40, -140}, {380, 40});
  image(view, "", {0.25f, 0.25f, 0.25f, 1.0f});
  view.addComponent<Slider>().setValue(0.6f);
  Entity& mute = element(s, canvas, "Mute", {1, 1}, {-440, -140}, {44, 44});
  image(mute, "button");
  mute.addComponent<Toggle>();
  image(element(s, canvas, "Reticle", {0.5f, 0.5f}, {0, 0}, {90, 90}), "reticle");
}

}  // namespace

// Walker is local to this file, so its registration has to be done here.
void registerBenchTypes() { TypeRegistry::instance().component<Walker>("BenchWalker"); }

void buildBattleScene(Scene& s) {
  Entity& camera = s.createEntity("Main Camera");
  // From a height of 22 with a pitch of 32 degrees, the middle of the view meets the ground about
  // 35 units ahead, near the fire.
  camera.transform().localPosition = {0, 22, -42};
  camera.transform().setLocalEulerAngles({32, 0, 0});
  camera.addComponent<Camera>().fieldOfView = 55.0f;
  Entity& sun = s.createEntity("Sun");
  sun.transform().setLocalEulerAngles({50, -30, 0});
  sun.addComponent<Light>().shadowDistance = 80.0f;
  part(s, nullptr, "Ground", "plane", {0, 0, 0}, {10, 1, 10}, {0.5f, 0.62f, 0.42f, 1.0f})
      .getComponent<MeshRenderer>()
      ->castShadows = false;
  for (int i = 0; i < kFigures; ++i) figure(s, i);

  Entity& fire = s.createEntity("Fire");
  fire.transform().localPosition = {0, 0.5f, -8};
  auto& p = fire.addComponent<ParticleSystem>();
  p.looping = true;
  // 25 particles a second living 2 seconds each level off at 25 * 2 = 50, reached once two seconds
  // have been simulated.
  p.rate = 25.0f;
  p.lifetime = 2.0f;
  p.startSpeed = 2.0f;
  p.startSize = 0.8f;
  p.endSize = 0.2f;
  p.play();
  buildUi(s);
}

}  // namespace zd::bench
