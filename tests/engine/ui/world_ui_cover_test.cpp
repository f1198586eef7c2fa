// Canvases of objects in the world (health bars) under the scene's own screens: a panel marked
// as covering them hides every world canvas that any of its drawn pieces would overlap.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/world_ui_cover.h"
#include "tests/engine/ui/ui_fixture.h"

namespace zd::test {
namespace {

class WorldUiCoverTest : public UiTest {
 protected:
  // A monster in the world carrying a bar (a back plate and a fill) at `at` on the screen.
  Entity& monsterWithBar(const std::string& name, glm::vec2 at) {
    Entity& monster = scene().createEntity(name);
    Entity& canvasOf = scene().createEntity("血条画布", &monster);
    canvasOf.addComponent<Canvas>();
    Entity& bar = element("血条", canvasOf, {.position = at, .sizeDelta = {170, 24}});
    bar.addComponent<Image>();
    element("填充", bar, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}}).addComponent<Image>();
    return monster;
  }
  bool listed(const Entity& e) {
    const std::vector<UiElement> all = ui().elements();
    return std::any_of(all.begin(), all.end(), [&](const UiElement& el) { return el.entity == &e; });
  }
};

TEST_F(WorldUiCoverTest, AWorldBarOverlappingACoveringPanelIsNotDrawn) {
  struct Case {
    std::string what;
    glm::vec2 barAt;  // from the screen's centre, reference pixels
    bool cover = true;
    bool panelShown = true;
    bool coverEnabled = true;
    bool drawn;
  };
  // The panel: 1240x76 along the top of the 1920x1080 screen, from y 464 to 540 above the
  // centre; the bar 170x24.
  const std::vector<Case> cases = {
      {.what = "wholly under the panel", .barAt = {0, 502}, .drawn = false},
      {.what = "half under its lower edge", .barAt = {0, 464}, .drawn = false},
      {.what = "just clear of its lower edge", .barAt = {0, 464 - 12 - 1}, .drawn = true},
      {.what = "beside its end", .barAt = {620 + 85 + 1, 502}, .drawn = true},
      {.what = "under a panel not marked", .barAt = {0, 502}, .cover = false, .drawn = true},
      {.what = "under a hidden panel", .barAt = {0, 502}, .panelShown = false, .drawn = true},
      {.what = "under a panel whose mark is off", .barAt = {0, 502}, .coverEnabled = false, .drawn = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Entity& screen = canvas();
    Entity& strip = element("信息栏", screen,
                            {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .sizeDelta = {1240, 76}});
    strip.addComponent<Image>().color = {0.1f, 0.2f, 0.2f, 0.75f};
    if (c.cover) strip.addComponent<WorldUiCover>().setEnabled(c.coverEnabled);
    strip.setActive(c.panelShown);
    Entity& monster = monsterWithBar("怪物", c.barAt);
    Entity& far = monsterWithBar("远处的怪物", {0, -300});
    runFrames(1);

    Entity& bar = *monster.transform().child(0)->transform().child(0);
    EXPECT_EQ(listed(bar), c.drawn);
    EXPECT_EQ(listed(*bar.transform().child(0)), c.drawn) << "the bar's fill goes with it";
    EXPECT_EQ(listed(*monster.transform().child(0)), c.drawn) << "and its canvas";
    EXPECT_TRUE(listed(*far.transform().child(0)->transform().child(0))) << "a bar elsewhere stays";
    EXPECT_EQ(listed(strip), c.panelShown);
    scene().destroy(screen);
    scene().destroy(monster);
    scene().destroy(far);
    runFrames(1);
  }
}

TEST_F(WorldUiCoverTest, ABarHiddenByAPanelComesBackOnceItMovesClearAndTakesNoPointer) {
  Entity& screen = canvas();
  Entity& dialog = element("面板", screen, {.sizeDelta = {1000, 600}});
  dialog.addComponent<Image>().raycastTarget = false;
  dialog.addComponent<WorldUiCover>();
  Entity& monster = monsterWithBar("怪物", {0, 0});
  auto& clicks = monster.transform().child(0)->transform().child(0)->addComponent<Probe>().clicks;
  runFrames(1);
  Entity& bar = *monster.transform().child(0)->transform().child(0);
  EXPECT_FALSE(listed(bar));
  ui().click(1, {960, 540});
  EXPECT_TRUE(clicks.empty()) << "a bar not drawn is not pressed either";

  bar.getComponent<RectTransform>()->anchoredPosition = {0, 400};
  runFrames(1);
  EXPECT_TRUE(listed(bar));
  ui().click(1, {960, 940});
  EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace
}  // namespace zd::test
