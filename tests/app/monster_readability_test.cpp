// Monsters read on a tall phone: at each zone's opening camera on a 1080x2340 screen, a monster
// standing where the reticle points is tall enough to make out, its kinds differ in outline, and
// its health bar is no wider than it is; the bar shows only for a while after a hit.

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_pose.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/game_types.h"
#include "game/monsters/monster_vitals.h"
#include "tests/game/persistence/save_fixture.h"

namespace zd::test {
namespace {

const glm::vec2 kPhone{1080, 2340};

struct Extent {
  glm::vec2 min{1e9f}, max{-1e9f};
  void add(glm::vec2 p) { min = glm::min(min, p), max = glm::max(max, p); }
  glm::vec2 size() const { return max - min; }
};

class MonsterReadabilityTest : public GameSceneTest, public ::testing::WithParamInterface<const char*> {
 protected:
  MonsterReadabilityTest() { registerGameTypes(); }
  ~MonsterReadabilityTest() override { Canvas::setScreenSize(Canvas::kDefaultReference); }

  std::string zone() const { return GetParam(); }
  std::string prefix() const { return zone() == "无尽模式" ? "无尽" : zone(); }
  void open() {
    Canvas::setScreenSize(kPhone);
    loadScene(zone());
    runFrames(2);
  }
  // A monster of `kind` standing on the ground where the reticle points.
  Entity& place(const std::string& kind) {
    glm::vec3 at = scene().findPath("/摄像机/放置点")->transform().position();
    at.y = 0.0f;
    const std::string name = kind == "B区boos" ? kind : prefix() + kind;
    return scene().instantiate(content->templateRoot(name), at, glm::quat(1, 0, 0, 0));
  }
  // What the camera shows of the monster's body in its rest pose, in pixels.
  Extent pictureOf(const Entity& monster) {
    const auto* body = monster.getComponentInChildren<SkinnedMeshRenderer>(true);
    EXPECT_TRUE(body && body->figure()) << monster.name;
    Extent e;
    if (!body || !body->figure()) return e;
    std::vector<glm::mat4> pose;
    poseNodes(*body->modelData(), nullptr, 0.0f, pose);
    const glm::mat4 world = body->entity().transform().worldMatrix();
    const Camera::ScreenMap map = Camera::main(scene())->screenMap(kPhone);
    for (const ModelVertex& v : body->figure()->vertices)
      e.add(map(glm::vec3(world * glm::vec4(skinnedPosition(*body->figure(), v, pose), 1.0f))).value_or(glm::vec2(-1e9f)));
    return e;
  }
  float barWidth(const Entity& monster) {
    Extent e;
    for (glm::vec2 c : monster.getComponent<怪物属性>()->hpUI->entity().getComponent<RectTransform>()->frame().screenCorners()) e.add(c);
    return e.size().x;
  }
};

TEST_P(MonsterReadabilityTest, EachKindStandsTallEnoughAndWiderThanItsBar) {
  open();
  struct Kind {
    const char* name;
    float tallest;  // pixels at least
  };
  std::vector<Kind> kinds = {{"迅捷小怪", 48}, {"重甲蛮兵", 64}, {"飞龙", 40}};
  if (zone() == "B区") kinds.push_back({"B区boos", 90});
  std::vector<glm::vec2> sizes;
  for (const Kind& k : kinds) {
    Entity& m = place(k.name);
    const glm::vec2 size = pictureOf(m).size();
    EXPECT_GE(size.y, k.tallest) << k.name << " stands " << size.y << " px tall";
    EXPECT_LE(barWidth(m), size.x) << k.name << " is " << size.x << " px wide";
    sizes.push_back(size);
  }
  // Told apart by outline: the brute stands a third taller than the fast one, the dragon's wings
  // spread the widest.
  EXPECT_GT(sizes[1].y, sizes[0].y * 1.3f);
  EXPECT_GT(sizes[2].x, sizes[1].x * 1.2f);
}

TEST_P(MonsterReadabilityTest, AHealthBarShowsForAFewSecondsAfterAHitOnly) {
  open();
  Entity& m = place("重甲蛮兵");
  auto& vitals = *m.getComponent<怪物属性>();
  const Entity& bar = vitals.hpUI->entity();
  runSeconds(0.5);
  EXPECT_FALSE(bar.activeInHierarchy()) << "full health: no bar";
  vitals.hp -= 5.0f;
  runSeconds(0.5);
  EXPECT_TRUE(bar.activeInHierarchy()) << "hit: the bar shows";
  runSeconds(2.0);
  EXPECT_TRUE(bar.activeInHierarchy()) << "still, two seconds on";
  runSeconds(1.0);
  EXPECT_FALSE(bar.activeInHierarchy()) << "gone a while after the hit";
  vitals.hp -= 5.0f;
  runSeconds(0.2);
  EXPECT_TRUE(bar.activeInHierarchy()) << "a new hit shows it again";
  vitals.hp = 0.0f;
  runSeconds(0.2);
  EXPECT_FALSE(bar.activeInHierarchy()) << "dead: no bar";
}

INSTANTIATE_TEST_SUITE_P(Zones, MonsterReadabilityTest, ::testing::Values("C区", "B区", "A区", "S区", "无尽模式"),
                         [](const auto& info) { return std::string("zone") + std::to_string(info.index); });

}  // namespace
}  // namespace zd::test
