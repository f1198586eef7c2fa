// The shipped lobby drawn in a real window (under a virtual X server; skipped without a
// display): every text reads against what is drawn behind it, in each state a player reaches
// by clicks, at two screen shapes. The background of a text is the same frame drawn without
// texts; its glyphs are the pixels that the texts change. With ZD_SCREENSHOT_DIR set, the
// states (but the rank titles) are also written there as PNG files, the 2400x1080 ones halved
// to 1200x540: docs/screenshots/ holds them.

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/render/gl/gl_window.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/png_file.h"
#include "engine/render/sprite_registry.h"
#include "engine/ui/back_key.h"
#include "engine/ui/canvas.h"
#include "engine/ui/colour_contrast.h"
#include "engine/ui/ui_system.h"
#include "game/rewards/hue_cycle_text.h"
#include "tests/app/display/drawn_screen.h"
#include "tests/app/lobby_scene_fixture.h"

namespace zd::test {
namespace {

// A text that changes no pixel by more than this is covered, not shown.
constexpr int kInvisible = 16;

glm::vec3 rgb(glm::u8vec4 c) { return glm::vec3(c) / 255.0f; }
int difference(glm::u8vec4 a, glm::u8vec4 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

Picture halved(const Picture& p) {
  Picture out;
  out.size = p.size / 2;
  out.rgba.resize(static_cast<std::size_t>(out.size.x * out.size.y * 4));
  for (int y = 0; y < out.size.y; ++y)
    for (int x = 0; x < out.size.x; ++x)
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int d = 0; d < 4; ++d)
          sum += p.rgba[static_cast<std::size_t>(((2 * y + d / 2) * p.size.x + 2 * x + d % 2) * 4 + c)];
        out.rgba[static_cast<std::size_t>((y * out.size.x + x) * 4 + c)] = static_cast<std::uint8_t>(sum / 4);
      }
  return out;
}

class LobbyDisplayTest : public DrawnScreen<LobbySceneTest> {
 protected:
  void SetUp() override {
    openScreen("lobby");
    if (!renderer) return;  // skipped: nothing to draw on
    LobbySceneTest::SetUp();
  }

  Picture draw() {
    renderer->draw(&scene(), size);
    return renderer->readPixels(size);
  }
  // The frame as it is and without its texts.
  void drawState() {
    withTexts = draw();
    std::vector<Text*> hidden;
    for (const UiElement& e : scene().system<UiSystem>().elements())
      if (e.text) hidden.push_back(const_cast<Text*>(e.text));
    for (Text* t : hidden) t->setEnabled(false);
    withoutTexts = draw();
    for (Text* t : hidden) t->setEnabled(true);
  }

  // Each visible text's contrast: the median over its most covered glyph pixels.
  void expectEveryTextReads(const std::string& state) {
    drawState();
    save(state);
    for (const UiElement& e : scene().system<UiSystem>().elements()) {
      if (!e.text || e.disabled || e.text->text.empty()) continue;
      std::vector<std::pair<int, float>> glyphs;  // coverage, contrast
      const glm::ivec2 lo = glm::max(glm::ivec2(e.screenRect.min), glm::ivec2(0));
      const glm::ivec2 hi = glm::min(glm::ivec2(e.screenRect.min + e.screenRect.size), size);
      int most = 0;
      for (int y = lo.y; y < hi.y; ++y)
        for (int x = lo.x; x < hi.x; ++x) {
          const glm::u8vec4 a = withTexts.at(x, size.y - 1 - y), b = withoutTexts.at(x, size.y - 1 - y);
          const int d = difference(a, b);
          if (d == 0) continue;
          most = std::max(most, d);
          glyphs.emplace_back(d, contrastRatio(rgb(a), rgb(b)));
        }
      std::erase_if(glyphs, [&](const auto& g) { return g.first < most * 8 / 10; });
      // Hidden behind something drawn later, such as the backdrop of a question.
      if (glyphs.size() < 8 || most <= kInvisible) continue;
      std::sort(glyphs.begin(), glyphs.end(), [](const auto& l, const auto& r) { return l.second < r.second; });
      const float ratio = glyphs[glyphs.size() / 2].second;
      EXPECT_GE(ratio, kReadableContrast) << state << ": " << e.entity->path() << " \"" << e.text->text << "\"";
      expectEveryHueReads(e, state);
    }
  }

  // A colour-cycling title reads at every hue of its cycle on the background measured behind it.
  void expectEveryHueReads(const UiElement& e, const std::string& state) {
    const auto* cycle = e.entity->getComponent<MonstterExTextTx>();
    if (!cycle) return;
    const glm::ivec2 centre(e.screenRect.centre());
    const glm::vec3 behind = rgb(withoutTexts.at(centre.x, size.y - 1 - centre.y));
    for (int step = 0; step <= 100; ++step) {
      const glm::vec3 colour(hsvColour(static_cast<float>(step) * MonstterExTextTx::kHueStep, cycle->saturation, cycle->value));
      EXPECT_GE(contrastRatio(colour, behind), kReadableContrast) << state << ": " << e.entity->path() << " at hue step " << step;
    }
  }

  void save(const std::string& state) {
    const char* dir = std::getenv("ZD_SCREENSHOT_DIR");
    if (!dir || state.starts_with("rank-")) return;
    const bool wide = size.x > 2000;
    const std::string name = std::string(dir) + "/" + state + (wide ? "-2400x1080.png" : "-1280x720.png");
    std::string error;
    EXPECT_TRUE(writePng(name, wide ? halved(withTexts) : withTexts, error)) << error;
  }

  Picture withTexts, withoutTexts;
};

TEST_P(LobbyDisplayTest, EveryTextReadsInEveryStateOfTheLobby) {
  runFrames(3);  // the newcomer reward shows on its button
  expectEveryTextReads("lobby");

  for (int coins : {80, 1000, 20000}) {  // the rank title's three colours
    货币::Currency = coins;
    runFrames(2);
    expectEveryTextReads("rank-" + std::to_string(coins));
  }
  货币::Currency = 0;
  runFrames(2);

  click("/Canvas/商店按钮");
  runFrames(2);
  expectEveryTextReads("shop");
  click("/Canvas/开始游戏");
  runFrames(2);
  expectEveryTextReads("zones");
  click("/Canvas/道具按钮");
  click(tile("手榴弹"));
  runFrames(2);
  expectEveryTextReads("purchase");
  click("/Canvas/购买/确认");  // no coins: the toast says so
  runFrames(2);
  expectEveryTextReads("feedback");
  click("/Canvas/购买/选择");  // a chosen item on the bar
  click("/Canvas/购买/关闭");
  EXPECT_TRUE(handleBackKey(scene()));
  runFrames(1);
  expectEveryTextReads("quit");
  EXPECT_TRUE(handleBackKey(scene()));

  // Every item owned: the whole panel of icons.
  货币::Currency蓝宝石 = 100000;
  click("/Canvas/商店按钮");
  runFrames(1);
  for (int i = 0; i < 11; ++i) {
    click(*at("/Canvas/商店").getComponent<PropPurchase>()->offerAt(0));
    runFrames(1);
  }
  click("/Canvas/道具按钮");
  runFrames(2);
  expectEveryTextReads("all-items");
}

INSTANTIATE_TEST_SUITE_P(Screens, LobbyDisplayTest, ::testing::Values(glm::ivec2(1280, 720), glm::ivec2(2400, 1080)),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

}  // namespace
}  // namespace zd::test
