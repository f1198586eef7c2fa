// The shipped battle screens a player stops at, drawn in a real window (under a virtual X server;
// skipped without a display) at a wide and a tall phone shape: the pause menu, the results after
// a defeat (zone A left to itself) and after a victory (zone C played by the autoplay player).
// On each, every control and figure of the panel lies inside the panel and on the screen and no
// two overlap. With ZD_SCREENSHOT_DIR set the pictures are written there (docs/screenshots/).

#include <cstdlib>
#include <memory>

#include "app/autoplay_player.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/png_file.h"
#include "engine/render/sprite_registry.h"
#include "engine/ui/back_key.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "game/battle/battle_outcome.h"
#include "game/battle/crystal_spawner.h"
#include "game/battle/healing_crystal.h"
#include "game/battle/reward_box.h"
#include "game/field/battle_clock.h"
#include "game/item_bar/item_bar.h"
#include "game/monsters/monster_vitals.h"
#include "game/game_types.h"
#include "tests/app/display/drawn_screen.h"
#include "tests/game/persistence/save_fixture.h"

namespace zd::test {
namespace {

class BattleDisplayTest : public DrawnScreen<GameSceneTest> {
 protected:
  void SetUp() override {
    registerGameTypes();
    Random恢复晶石::value晶石 = 0;
    openScreen("battle");
  }
  void TearDown() override {
    DrawnScreen::TearDown();
    Time::setScale(1.0f);
  }

  void enter(const std::string& zone, const std::string& chosen) {
    writeSave(SaveFile::k选择物品信息, chosen);
    loadScene(zone);
    runFrames(1);
  }
  // Plays on at 60 frames a second until the outcome is decided (at most `seconds`).
  void playToTheEnd(double seconds, bool autoplay) {
    AutoplayPlayer player;
    BattleOutcome* outcome = scene().findPath("/战斗控制")->getComponent<BattleOutcome>();
    for (int f = 0; f < static_cast<int>(seconds * 60) && outcome->result() == BattleOutcome::Result::Playing; ++f) {
      if (autoplay) player.beforeFrame(runtime, kFrame);
      runtime.frame(kFrame);
    }
    runSeconds(2.0);  // the figures count up
  }
  // The descendant at `path` below `root` ("/标识/血条") is active in the hierarchy.
  static bool shown(const std::string& path, Entity& root) {
    Entity* e = &root;
    std::size_t from = 1;
    while (e && from <= path.size()) {
      const std::size_t to = std::min(path.find('/', from), path.size());
      const std::string name = path.substr(from, to - from);
      Entity* next = nullptr;
      for (Entity* child : e->transform().children())
        if (child->name == name) next = child;
      e = next;
      from = to + 1;
    }
    return e && e->activeInHierarchy();
  }

  // Every shown button and text below `panel` lies inside it and on the screen; no two overlap
  // (a label on its own button aside).
  void expectLaidOut(const std::string& state, const std::string& panel) {
    const auto control = [](const Entity* e) { return e && (e->getComponent<Button>() || e->getComponent<Toggle>()); };
    const UiElement* box = nullptr;
    std::vector<const UiElement*> parts;
    // Kept for the whole check: box and parts point into it.
    const std::vector<UiElement> elements = scene().system<UiSystem>().elements();
    for (const UiElement& e : elements) {
      if (e.entity->path() == panel) box = &e;
      if (!e.entity->path().starts_with(panel + "/")) continue;
      const bool label = e.text && control(e.entity->parent());
      if (control(e.entity) || (e.text && !e.text->text.empty() && !label)) parts.push_back(&e);
    }
    ASSERT_TRUE(box) << state << ": " << panel << " is not shown";
    const UiRect& outer = box->screenRect;
    const auto within = [](const UiRect& a, const UiRect& b) {
      return a.min.x >= b.min.x - 0.5f && a.min.y >= b.min.y - 0.5f && a.min.x + a.size.x <= b.min.x + b.size.x + 0.5f &&
             a.min.y + a.size.y <= b.min.y + b.size.y + 0.5f;
    };
    const UiRect screen{glm::vec2(0.0f), glm::vec2(size)};
    EXPECT_TRUE(within(outer, screen)) << state << ": " << panel << " leaves the screen";
    for (const UiElement* p : parts) EXPECT_TRUE(within(p->screenRect, outer)) << state << ": " << p->entity->path() << " leaves the panel";
    for (std::size_t i = 0; i < parts.size(); ++i)
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        const UiRect& a = parts[i]->screenRect;
        const UiRect& b = parts[j]->screenRect;
        const bool apart = a.min.x + a.size.x <= b.min.x + 0.5f || b.min.x + b.size.x <= a.min.x + 0.5f ||
                           a.min.y + a.size.y <= b.min.y + 0.5f || b.min.y + b.size.y <= a.min.y + 0.5f;
        EXPECT_TRUE(apart) << state << ": " << parts[i]->entity->path() << " overlaps " << parts[j]->entity->path();
      }
    save(state);
  }

  void save(const std::string& state) {
    const char* dir = std::getenv("ZD_SCREENSHOT_DIR");
    if (!dir) return;
    renderer->draw(&scene(), size);
    std::string error;
    const std::string name = std::string(dir) + "/" + state + "-" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
    EXPECT_TRUE(writePng(name, renderer->readPixels(size), error)) << error;
  }
};

TEST_P(BattleDisplayTest, ThePauseMenuAndTheResultsOfADefeatAndOfAVictoryAreLaidOut) {
  enter("A区", R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":3}]})");
  runSeconds(3.0);
  ASSERT_TRUE(handleBackKey(scene()));
  runFrames(1);
  expectLaidOut("pause", "/Canvas/暂停面板/面板");
  ASSERT_TRUE(handleBackKey(scene()));
  playToTheEnd(370.0, false);
  EXPECT_EQ(textOf("/Canvas/胜利/面板/标题"), "防线失守");
  expectLaidOut("results-defeat", "/Canvas/胜利/面板");

  enter("C区", R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":15},{"goodsName":"鞭炮","goodsValue":10},{"goodsName":"地雷","goodsValue":5}]})");
  playToTheEnd(370.0, true);
  EXPECT_EQ(textOf("/Canvas/胜利/面板/标题"), "胜利!");
  expectLaidOut("results-victory", "/Canvas/胜利/面板");
}

// A reward box carries its label; once hit its health bar shows, and when it breaks what it
// paid shows where it broke. A healing crystal carries its label too.
TEST_P(BattleDisplayTest, ABoxAndACrystalReadAsWhatTheyAre) {
  enter("C区", R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":3}]})");
  for (Entity* root : scene().roots())
    if (root->name == "怪物生成") scene().destroy(*root);
  runSeconds(16.0);  // the first box comes at 15 s, crystals every 10 s
  Entity* box = nullptr;
  Entity* crystal = nullptr;
  for (Entity* root : scene().roots()) {
    if (!box && root->getComponent<GameBox>()) box = root;
    if (!crystal && root->getComponent<Hp晶石>()) crystal = root;
  }
  ASSERT_TRUE(box && crystal);
  // Both before the camera, where the drop point is.
  const glm::vec3 drop = at("/摄像机/放置点").transform().position();
  box->transform().setPosition({drop.x - 3.0f, 0.0f, drop.z + 4.0f});
  crystal->transform().setPosition({drop.x + 4.0f, 0.0f, drop.z + 4.0f});
  runFrames(2);
  EXPECT_FALSE(shown("/标识/血条", *box)) << "no bar before a hit";
  EXPECT_TRUE(shown("/标识/标签", *box));
  EXPECT_TRUE(shown("/标识/标签", *crystal));
  save("box");
  怪物属性* vitals = box->getComponent<怪物属性>();
  vitals->hurt(vitals->hp / 3.0f, nullptr, HitKind::Prop);
  runFrames(3);
  EXPECT_TRUE(shown("/标识/血条", *box)) << "the bar shows once hit";
  save("box-hit");
  const int coins = 货币::Currency;
  vitals->hurt(vitals->hp + 1.0f, nullptr, HitKind::Prop);
  runSeconds(0.4);
  Entity* label = scene().find("宝箱奖励");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->getComponentInChildren<Text>()->text.rfind("+" + std::to_string(货币::Currency - coins) + " 金币", 0), 0u)
      << label->getComponentInChildren<Text>()->text;
  save("box-broken");
}

// The guide's hint, its 跳过 and its arrow lie on the screen apart from one another, the arrow
// just over the middle of the control its hint names (or over the box to break); the results with
// 下一区 keep their controls apart.
TEST_P(BattleDisplayTest, TheGuidesArrowPointsAtItsControlAndNothingOverlaps) {
  enter("训练场", R"({"goodsList":[]})");
  for (Entity* root : scene().roots())
    if (root->name == "怪物难度") scene().destroy(*root);
  runFrames(2);
  const auto rectOf = [&](const std::string& path) {
    for (const UiElement& e : scene().system<UiSystem>().elements())
      if (e.entity->path() == path) return e.screenRect;
    ADD_FAILURE() << path << " is not drawn";
    return UiRect{};
  };
  const auto apart = [](const UiRect& a, const UiRect& b) {
    return a.min.x + a.size.x <= b.min.x || b.min.x + b.size.x <= a.min.x || a.min.y + a.size.y <= b.min.y ||
           b.min.y + b.size.y <= a.min.y;
  };
  const UiRect screen{glm::vec2(0.0f), glm::vec2(size)};
  const auto onScreen = [&](const UiRect& r) {
    return r.min.x >= 0.0f && r.min.y >= 0.0f && r.max().x <= screen.size.x && r.max().y <= screen.size.y;
  };
  const auto check = [&](const std::string& state, const std::string& arrow, const std::string& control) {
    const UiRect hint = rectOf("/Canvas/新手引导/提示");
    const UiRect skip = rectOf("/Canvas/新手引导/跳过");
    const UiRect pointer = rectOf(arrow);
    for (const UiRect& r : {hint, skip, pointer}) EXPECT_TRUE(onScreen(r)) << state;
    EXPECT_TRUE(apart(hint, skip)) << state;
    EXPECT_TRUE(apart(hint, pointer)) << state;
    EXPECT_TRUE(apart(skip, pointer)) << state;
    EXPECT_TRUE(apart(hint, rectOf("/Canvas/顶栏"))) << state << ": the hint lies under the top bar";
    const UiRect target = rectOf(control);
    EXPECT_NEAR(pointer.centre().x, target.centre().x, target.size.x / 4.0f) << state << ": the arrow is over " << control;
    EXPECT_GE(pointer.min.y, target.centre().y) << state << ": the arrow is above " << control;
    EXPECT_LE(pointer.min.y, target.max().y + 60.0f) << state << ": the arrow is just above " << control;
    save(state);
  };
  // The first hint's arrow stands over the stick, clear of the item bar above it.
  check("guide-stick", "/Canvas/新手引导/指示", "/Canvas/摇杆");
  EXPECT_TRUE(apart(rectOf("/Canvas/新手引导/指示"), rectOf("/Canvas/道具栏"))) << "the arrow meets the item bar";
  // The first hint goes once the view has moved, the second at a pick.
  Transform& rig = at("/摄像机").transform();
  rig.setPosition(rig.position() + glm::vec3(3.0f, 0.0f, 0.0f));
  runFrames(2);
  at("/Canvas/道具栏").getComponent<Goods>()->select(at("/Canvas/道具栏/导弹"));
  runFrames(2);
  check("guide-drop", "/Canvas/新手引导/指示", "/Canvas/投放");
  // The drop made, the arrow floats over the box: aimed so that the next drop breaks it.
  const glm::vec3 drop = at("/摄像机/放置点").transform().position();
  at("/宝箱").transform().setPosition({drop.x + 5.0f, 1.2f, drop.z + 2.0f});
  const UiFrame dropButton = at("/Canvas/投放").getComponent<RectTransform>()->frame();
  scene().system<UiSystem>().click(0, dropButton.toScreenPoint(dropButton.local.centre()));
  runFrames(3);
  check("guide-box", "/Canvas/新手引导/物体指示", "/宝箱/标识/标签");

  writeSave(SaveFile::k信息, R"({"存储币":10000,"存储蓝宝石":0})");  // zone B open
  enter("C区", R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":3}]})");
  Timebar::Currentduration = Timebar::kVictorySecond - 1.0f;
  runSeconds(3.5);
  ASSERT_TRUE(at("/Canvas/胜利/面板/下一区").activeInHierarchy());
  expectLaidOut("results-next", "/Canvas/胜利/面板");
}

INSTANTIATE_TEST_SUITE_P(BattleScreens, BattleDisplayTest, ::testing::Values(glm::ivec2(1920, 1080), glm::ivec2(1080, 2340)),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

}  // namespace
}  // namespace zd::test
