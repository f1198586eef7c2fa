// Feedback in the shipped practice field drawn in a real window (under a virtual X server;
// skipped without a display) at a wide and a tall phone shape: a grenade dropped through the
// field's own placement onto a pack of the shipped monsters. The landing mark shows under the
// falling carrier, the blast shakes the picture, lights the monsters and raises their numbers,
// which stand apart on the screen all their way up and clear of the coins hopping under them, as
// a lone kill's coin hops clear of the numbers of its blows. With ZD_SCREENSHOT_DIR set, close-ups of those moments are written
// there (docs/screenshots/, scripts/feedback_pictures).

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/render/gl/gl_window.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/png_file.h"
#include "engine/render/sprite_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "game/battle/coin_pops.h"
#include "game/battle/damage_numbers.h"
#include "game/battle/landing_mark.h"
#include "game/battle/screen_shake.h"
#include "tests/app/display/drawn_screen.h"
#include "tests/game/props/battle_fixture.h"

namespace zd::test {
namespace {

const glm::vec3 kPackCentre{0.0f, 0.0f, -25.0f};  // open ground of 训练场

class FeedbackDisplayTest : public DrawnScreen<FieldTest> {
 protected:
  void SetUp() override {
    openScreen("feedback");
  }

  // Where the shown elements named `name` put their ink on the screen: an image its rectangle, a
  // text of digits and signs about 0.6 of its font size a character wide and 0.8 of it high, set
  // by its alignment; texts faded past a third are left out.
  std::vector<UiRect> inkOf(const std::string& name) {
    std::vector<UiRect> out;
    for (const UiElement& e : scene().system<UiSystem>().elements()) {
      if (e.entity->name != name || !e.entity->activeInHierarchy()) continue;
      if (!e.text) {
        out.push_back(e.screenRect);
        continue;
      }
      if (e.text->color.a < 0.33f) continue;
      const float font = static_cast<float>(e.text->fontSize) * e.pixelScale;
      const glm::vec2 ink(0.6f * font * static_cast<float>(e.text->text.size()), 0.8f * font);
      const glm::vec2 centre = e.screenRect.min + e.screenRect.size * 0.5f;
      const float left = e.text->alignment == TextAlignment::MiddleLeft ? e.screenRect.min.x : centre.x - ink.x * 0.5f;
      out.push_back({{left, centre.y - ink.y * 0.5f}, ink});
    }
    return out;
  }

  // Writes the part of the frame around `centre` (screen pixels, y up) as NAME-WxH.png.
  void closeUp(const std::string& name, glm::vec2 centre) {
    const char* dir = std::getenv("ZD_SCREENSHOT_DIR");
    if (!dir) return;
    renderer->draw(&scene(), size);
    const Picture frame = renderer->readPixels(size);
    const glm::ivec2 cut = glm::min(size, glm::ivec2(size.x < size.y ? glm::vec2(720, 720) : glm::vec2(960, 600)));
    const glm::ivec2 from = glm::clamp(glm::ivec2(centre.x, size.y - centre.y) - cut / 2, glm::ivec2(0), size - cut);
    Picture part{cut, std::vector<std::uint8_t>(static_cast<std::size_t>(cut.x * cut.y * 4))};
    for (int y = 0; y < cut.y; ++y)
      std::copy_n(&frame.rgba[((from.y + y) * size.x + from.x) * 4], cut.x * 4, &part.rgba[y * cut.x * 4]);
    std::string error;
    const std::string file = std::string(dir) + "/" + name + "-" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
    EXPECT_TRUE(writePng(file, part, error)) << error;
  }

  glm::vec2 screenOf(glm::vec3 world) {
    const auto at = Camera::main(scene())->worldToScreen(world, glm::vec2(size));
    return at ? *at : glm::vec2(size) * 0.5f;
  }
};

TEST_P(FeedbackDisplayTest, AGrenadesMarkBlowsAndCoinsReadApartOnTheScreen) {
  loadField();
  spawnPack(kPackCentre);
  runFrames(30);
  LandingMark& marks = *everywhere<LandingMark>(scene()).at(0);
  DamageNumbers& numbers = *everywhere<DamageNumbers>(scene()).at(0);
  CoinPops& coins = *everywhere<CoinPops>(scene()).at(0);
  ScreenShake& shake = *everywhere<ScreenShake>(scene()).at(0);

  dropAt("手榴弹", kPackCentre);
  runSeconds(0.6);
  ASSERT_EQ(marks.showing(), 1);

  int frames = 0;
  while (numbers.showing() == 0 && frames++ < 600) runFrames(1);
  ASSERT_GT(numbers.showing(), 0) << "the grenade hurt nobody";
  runFrames(2);
  EXPECT_TRUE(shake.shaking()) << "the blast shakes the picture";
  closeUp("hit", screenOf(kPackCentre));

  // The blast's numbers over the crowd stand apart all their way up, and clear of the coin of its
  // kills hopping under them.
  int most = 0, coinFrames = 0;
  for (frames = 0; frames < 180 && coinFrames <= 8; ++frames) {
    const std::vector<UiRect> blows = inkOf("伤害数字");
    most = std::max(most, static_cast<int>(blows.size()));
    for (std::size_t i = 0; i < blows.size(); ++i)
      for (std::size_t j = i + 1; j < blows.size(); ++j) EXPECT_FALSE(blows[i].overlaps(blows[j])) << "frame " << frames;
    std::vector<UiRect> coin = inkOf("金币");
    const std::vector<UiRect> sum = inkOf("数额");
    coin.insert(coin.end(), sum.begin(), sum.end());
    for (const UiRect& b : blows)
      for (const UiRect& c : coin) EXPECT_FALSE(b.overlaps(c)) << "frame " << frames;
    if (coins.flying() > 0 && ++coinFrames == 8) closeUp("coin-pop", coin.front().min + coin.front().size * 0.5f);
    runFrames(1);
  }
  EXPECT_GE(most, 5) << "the blast struck a crowd";
  ASSERT_GT(coinFrames, 8) << "no kill paid a coin";
}

TEST_P(FeedbackDisplayTest, AKillsCoinHopsClearOfTheNumbersOfItsBlows) {
  loadField();
  Entity& monster = scene().instantiate(content->templateRoot("迅捷小怪"), kPackCentre, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  monster.getComponent<NavAgent>()->speed = kPackSpeed;
  runFrames(30);
  CoinPops& coins = *everywhere<CoinPops>(scene()).at(0);
  dropAt("手榴弹", kPackCentre);
  runSeconds(0.6);
  ASSERT_EQ(everywhere<LandingMark>(scene()).at(0)->showing(), 1);
  closeUp("landing-mark", screenOf(kPackCentre));
  int frames = 0;
  while (coins.flying() == 0 && frames++ < 600) runFrames(1);
  ASSERT_GT(coins.flying(), 0) << "the grenade killed nobody";
  for (frames = 0; frames < static_cast<int>(coins.popSeconds * 60.0f); ++frames) {
    std::vector<UiRect> coin = inkOf("金币");
    const std::vector<UiRect> sum = inkOf("数额");
    coin.insert(coin.end(), sum.begin(), sum.end());
    const std::vector<UiRect> numbers = inkOf("伤害数字");
    ASSERT_FALSE(numbers.empty());
    for (const UiRect& n : numbers)
      for (const UiRect& c : coin) EXPECT_FALSE(n.overlaps(c)) << "frame " << frames << " of the hop";
    if (frames == 8) closeUp("kill-coin", screenOf(kPackCentre));
    runFrames(1);
  }
}

// The effects a player has to tell apart, each in its own close-up (effect-*): the oil fire, the
// frost of the ice bomb, the poison gas and the hallucination smoke, 0.6 s into each; and a
// brute's death, half way through it.
TEST_P(FeedbackDisplayTest, EachEffectShowsWhileItWorks) {
  loadField();
  struct Case {
    const char* item;
    const char* picture;
  } cases[] = {{"油桶", "effect-fire"}, {"冰冻弹", "effect-frost"}, {"毒气木桶", "effect-gas"}, {"致幻烟雾弹", "effect-smoke"}};
  float x = -30.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const glm::vec3 at = kPackCentre + glm::vec3(x += 15.0f, 0.0f, 0.0f);
    Entity& carrier = dropAt(c.item, at);
    std::vector<ParticleSystem*> effect;
    for (int frame = 0; frame < 600 && effect.empty(); ++frame) {
      runFrames(1);
      for (ParticleSystem* p : carrier.getComponentsInChildren<ParticleSystem>())
        if (p->isEmitting()) effect.push_back(p);
    }
    ASSERT_FALSE(effect.empty()) << "no effect played";
    runSeconds(0.6);
    EXPECT_TRUE(std::any_of(effect.begin(), effect.end(), [](ParticleSystem* p) { return !p->particles().empty(); }));
    closeUp(c.picture, screenOf(glm::vec3(at.x, 1.0f, at.z)));
  }

  const glm::vec3 at = kPackCentre + glm::vec3(x + 15.0f, 0.0f, 0.0f);
  Entity& brute = scene().instantiate(content->templateRoot("重甲蛮兵"), at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  dropAt("飞镖", at + glm::vec3(6.0f, 0.0f, 0.0f));  // only to bring the camera over it
  runFrames(10);
  auto& vitals = *brute.getComponent<怪物属性>();
  vitals.hurt(vitals.hp, nullptr, HitKind::Prop);
  runSeconds(0.5);
  closeUp("effect-death", screenOf(at));
}

INSTANTIATE_TEST_SUITE_P(FeedbackScreens, FeedbackDisplayTest, ::testing::Values(glm::ivec2(1920, 1080), glm::ivec2(1080, 2340)),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

}  // namespace
}  // namespace zd::test
