// The shipped screens on the phones players hold, sideways and upright: every control stays on
// the screen at a thumb's size, and the pieces anchored to the edges keep clear of each other.

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/toasts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/game_types.h"
#include "game/item_bar/item_slot.h"
#include "tests/app/lobby_scene_fixture.h"
#include "tests/game/persistence/save_fixture.h"

namespace zd::test {
namespace {

constexpr float kThumb = 100.0f;  // screen pixels, the least side of a control

struct ScreenRect {
  glm::vec2 min, max;
};

class ScreenFitTest : public GameSceneTest, public ::testing::WithParamInterface<glm::vec2> {
 protected:
  ScreenFitTest() { registerGameTypes(); }
  ~ScreenFitTest() override { Canvas::setScreenSize(Canvas::kDefaultReference); }

  // Loads a scene as a player with every item owned and five chosen meets it on this screen.
  void open(const std::string& name) {
    Canvas::setScreenSize(GetParam());
    std::string owned = R"({"goodsList":[)";
    for (std::size_t i = 0; i < kItems.size(); ++i) owned += (i ? "," : "") + (R"({"goodsName":")" + kItems[i] + R"(","goodsValue":1})");
    writeSave(SaveFile::k物品信息, owned + "]}");
    writeSave(SaveFile::k选择物品信息, R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":5},{"goodsName":"地雷","goodsValue":3},)"
                                      R"({"goodsName":"鞭炮","goodsValue":5},{"goodsName":"冰冻弹","goodsValue":2},)"
                                      R"({"goodsName":"油桶","goodsValue":1}]})");
    loadScene(name);
    runFrames(2);
  }
  ScreenRect rectOf(const std::string& path) {
    const UiFrame f = at(path).getComponent<RectTransform>()->frame();
    const auto corners = f.screenCorners();
    ScreenRect r{corners[0], corners[0]};
    for (glm::vec2 c : corners) r = {glm::min(r.min, c), glm::max(r.max, c)};
    return r;
  }
  std::string where() const { return std::to_string(int(GetParam().x)) + "x" + std::to_string(int(GetParam().y)); }

  // Every shown element of `paths` lies on the screen.
  std::vector<std::pair<std::string, ScreenRect>> expectOnScreen(const std::vector<std::string>& paths) {
    std::vector<std::pair<std::string, ScreenRect>> shown;
    for (const std::string& p : paths)
      if (at(p).activeInHierarchy()) shown.emplace_back(p, rectOf(p));
    const glm::vec2 screen = GetParam();
    for (const auto& [path, r] : shown) {
      EXPECT_TRUE(r.min.x >= -0.5f && r.min.y >= -0.5f && r.max.x <= screen.x + 0.5f && r.max.y <= screen.y + 0.5f)
          << where() << ": " << path << " runs off the screen";
    }
    return shown;
  }
  // ... and overlaps none of the others.
  void expectOnScreenAndApart(const std::vector<std::string>& paths) {
    const auto shown = expectOnScreen(paths);
    for (std::size_t i = 0; i < shown.size(); ++i)
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        const ScreenRect& a = shown[i].second;
        const ScreenRect& b = shown[j].second;
        const glm::vec2 overlap = glm::min(a.max, b.max) - glm::max(a.min, b.min);
        EXPECT_FALSE(overlap.x > 0.5f && overlap.y > 0.5f)
            << where() << ": " << shown[i].first << " overlaps " << shown[j].first;
      }
  }
  void expectThumbSized(const std::vector<std::string>& paths) {
    for (const std::string& p : paths) {
      const ScreenRect r = rectOf(p);
      const glm::vec2 size = r.max - r.min;
      EXPECT_GE(std::min(size.x, size.y), kThumb - 1.0f) << where() << ": " << p << " is " << size.x << "x" << size.y;
    }
  }
  std::vector<std::string> slotsOf(const std::string& bar) {
    std::vector<std::string> out;
    for (Entity* slot : at(bar).transform().children())
      if (slot->getComponent<ActivateTtem>()) out.push_back(bar + "/" + slot->name);
    return out;
  }
};

TEST_P(ScreenFitTest, ABattlesBarsAndControls) {
  for (const char* battle : {"训练场", "C区", "B区"}) {
    SCOPED_TRACE(battle);
    open(battle);
    const std::string top = "/Canvas/顶栏/";
    // A text's box is wider than its words; the sapphire count's box reaches under the clock's title.
    expectOnScreenAndApart({top + "金币图标", top + "大厅金钱Text ", top + "蓝宝石图标", top + "时间标题", top + "时间条",
                            top + "快进", top + "暂停"});
    expectOnScreen({top + "蓝宝石Text"});
    // The notices that may show together: a toast, the bar's used-up hint and the zone's banner.
    Toasts::post("手榴弹 用完了");
    runFrames(1);
    at("/Canvas/道具栏/用完提示").setActive(true);
    std::vector<std::string> edges = {"/Canvas/顶栏", "/Canvas/道具栏", "/Canvas/摇杆", "/Canvas/投放",
                                      "/Canvas/提示消息/消息框", "/Canvas/道具栏/用完提示"};
    if (scene().findPath("/Canvas/信息栏")) {
      at("/Canvas/横幅").setActive(true);
      edges.insert(edges.end(), {"/Canvas/信息栏", "/Canvas/横幅"});
    }
    ASSERT_TRUE(at("/Canvas/提示消息/消息框").activeSelf());
    expectOnScreenAndApart(edges);
    std::vector<std::string> controls = {top + "快进", top + "暂停", "/Canvas/摇杆", "/Canvas/投放"};
    const std::vector<std::string> slots = slotsOf("/Canvas/道具栏");
    EXPECT_EQ(slots.size(), 5u);
    controls.insert(controls.end(), slots.begin(), slots.end());
    expectThumbSized(controls);
    expectOnScreenAndApart(slots);
  }
}

TEST_P(ScreenFitTest, TheLobbyAndItsZoneChoice) {
  open("大厅");
  const std::string top = "/Canvas/顶栏/";
  // The boxes of the sapphire count and of the two labels are wider than their words.
  expectOnScreenAndApart({top + "金币图标", top + "大厅金钱Text ", top + "蓝宝石图标", top + "财富底板", top + "音效", top + "视野"});
  expectOnScreen({top + "蓝宝石Text", top + "音效/静音", top + "视野/视野文字"});
  // A notice shows over none of them (the items panel's title included).
  Toasts::post("购买成功：手榴弹 ×1");
  runFrames(1);
  ASSERT_TRUE(at("/Canvas/提示消息/消息框").activeSelf());
  expectOnScreenAndApart({"/Canvas/顶栏", "/Canvas/道具面板", "/Canvas/出战底板", "/Canvas/道具按钮", "/Canvas/商店按钮",
                          "/Canvas/开始游戏", "/Canvas/奖励面板", "/Canvas/提示消息/消息框"});
  expectThumbSized({top + "音效", "/Canvas/道具按钮", "/Canvas/商店按钮", "/Canvas/开始游戏",
                    "/Canvas/奖励面板/宝箱/领取按钮", "/Canvas/奖励面板/广告/播放按钮", "/Canvas/奖励面板/成就/领取成就"});
  // Every owned item's tile inside the panel, none over another.
  std::vector<std::string> tiles;
  for (const std::string& item : kItems) tiles.push_back("/Canvas/道具面板/道具格/" + item);
  expectOnScreenAndApart(tiles);
  const ScreenRect panel = rectOf("/Canvas/道具面板");
  for (const std::string& t : tiles) {
    const ScreenRect r = rectOf(t);
    EXPECT_TRUE(r.min.x >= panel.min.x && r.max.x <= panel.max.x && r.min.y >= panel.min.y)
        << where() << ": " << t << " leaves the panel";
  }
  // The five chosen slots on their bar.
  expectOnScreenAndApart(slotsOf("/Canvas/已选道具"));

  const UiFrame start = at("/Canvas/开始游戏").getComponent<RectTransform>()->frame();
  scene().system<UiSystem>().click(0, start.toScreenPoint(start.local.centre()));
  runFrames(1);
  ASSERT_TRUE(at("/Canvas/关卡").activeSelf());
  std::vector<std::string> zones;
  for (const char* z : {"C区", "B区未解锁", "B区", "A区未解锁", "A区", "S区未解锁", "S区", "无尽模式"})
    zones.push_back(std::string("/Canvas/关卡/") + z);
  expectOnScreenAndApart(zones);
  expectOnScreenAndApart({"/Canvas/关卡", "/Canvas/提示消息/消息框", "/Canvas/奖励面板"});
  for (const std::string& z : zones)
    if (at(z).activeInHierarchy()) expectThumbSized({z});
}

// The chest's reward (and the video's, in the same place) shows and rises clear of the countdown
// and of the controls around it.
TEST_P(ScreenFitTest, TheChestsRewardRisesClearOfTheControlsAroundIt) {
  open("大厅");
  runSeconds(1.5);  // the chest of a new profile is ready
  const std::string panel = "/Canvas/奖励面板/";
  const UiFrame chest = at(panel + "宝箱/领取按钮").getComponent<RectTransform>()->frame();
  scene().system<UiSystem>().click(0, chest.toScreenPoint(chest.local.centre()));
  runFrames(1);
  ASSERT_TRUE(at(panel + "宝箱奖励/获取money特效").activeInHierarchy()) << where() << ": the chest paid nothing";
  for (int step = 0; step < 40 && at(panel + "宝箱奖励/获取money特效").activeInHierarchy(); ++step) {
    at(panel + "宝箱奖励/获取蓝宝石特效").setActive(true);  // the video's reward shows both
    expectOnScreenAndApart({panel + "宝箱", panel + "宝箱/领取按钮", panel + "宝箱奖励/获取money特效",
                            panel + "宝箱奖励/获取蓝宝石特效", panel + "广告/播放按钮", panel + "成就/领取成就"});
    runSeconds(0.1);
  }
}

TEST_P(ScreenFitTest, TheSignInScreen) {
  open("登录");
  at("/Canvas/登录对话框/面板").setActive(true);
  expectOnScreenAndApart({"/Canvas/标题", "/Canvas/提示", "/Canvas/登录对话框/面板"});
  expectThumbSized({"/Canvas/登录对话框/面板/登录", "/Canvas/登录对话框/面板/取消"});
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenFitTest,
                         ::testing::Values(glm::vec2(1920, 1080), glm::vec2(2400, 1080), glm::vec2(1080, 1920),
                                           glm::vec2(1080, 2400)),
                         [](const auto& info) {
                           return std::to_string(int(info.param.x)) + "x" + std::to_string(int(info.param.y));
                         });

}  // namespace
}  // namespace zd::test
