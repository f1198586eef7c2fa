// Feedback on screen in a battle of the shipped practice field: an item dropped through the
// field's placement component onto a pack of the shipped monsters raises a number over each
// monster it hurts, which floats up, fades and goes, clear of the other numbers showing, and
// lights each body white for an instant; a paid kill pops a coin where the monster fell that
// flies into the coin counter.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/coin_pops.h"
#include "game/battle/damage_numbers.h"
#include "game/battle/hit_flash.h"
#include "game/battle/landing_mark.h"
#include "game/battle/layer_point.h"
#include "game/events/battle_events.h"
#include "tests/game/props/battle_fixture.h"

namespace zd::test {
namespace {

const glm::vec3 kPackCentre{0.0f, 0.0f, -25.0f};  // open ground of 训练场

class HitFeedbackTest : public FieldTest {
 protected:
  void SetUp() override {
    Scene& s = loadField();
    pack = spawnPack(kPackCentre);
    runFrames(30);
    numbers = everywhere<DamageNumbers>(s).at(0);
    flash = everywhere<HitFlash>(s).at(0);
    coins = everywhere<CoinPops>(s).at(0);
    hits_ = BattleEvents::of(s).hit.connect([this](const MonsterHit& hit) { heard.push_back(hit.amount); });
  }

  // The numbers showing now: the front text of each (the number over its dark copy).
  std::vector<Text*> shownTexts() {
    std::vector<Text*> out;
    for (Entity* number : numbers->entity().transform().children())
      if (number->activeSelf()) out.push_back(number->transform().child(0)->getComponent<Text>());
    return out;
  }

  std::vector<PackMember> pack;
  DamageNumbers* numbers = nullptr;
  HitFlash* flash = nullptr;
  CoinPops* coins = nullptr;
  std::vector<float> heard;  // the amounts of the hits so far

 private:
  Subscription hits_;
};

TEST_F(HitFeedbackTest, AGrenadesBlowsRaiseNumbersThatFloatUpFadeAndGo) {
  ASSERT_EQ(numbers->showing(), 0);
  dropAt("手榴弹", kPackCentre);
  int frames = 0;
  while (heard.empty() && frames++ < 600) runFrames(1);
  ASSERT_FALSE(heard.empty()) << "the grenade hurt nobody";
  runFrames(1);

  // One number per blow, each saying the health it took.
  std::vector<Text*> shown = shownTexts();
  ASSERT_EQ(static_cast<int>(shown.size()), std::min<int>(static_cast<int>(heard.size()), DamageNumbers::kPoolSize));
  EXPECT_EQ(numbers->showing(), static_cast<int>(shown.size()));
  EXPECT_EQ(shown[0]->text, std::to_string(static_cast<int>(std::lround(heard[0]))));
  EXPECT_EQ(shown[0]->entity().parent()->getComponent<Text>()->text, shown[0]->text)
      << "its dark copy says the same";
  EXPECT_EQ(flash->flashing(), static_cast<int>(std::min<std::size_t>(heard.size(), pack.size())));

  Text& first = *shown[0];
  auto* rect = first.entity().parent()->getComponent<RectTransform>();  // the number and its copy
  const float startY = rect->localPosition().y;
  const float startAlpha = first.color.a;
  runSeconds(0.5);
  EXPECT_GT(rect->localPosition().y, startY + 10.0f) << "it floats up";
  EXPECT_LT(first.color.a, startAlpha) << "it fades";
  EXPECT_EQ(flash->flashing(), 0) << "a flash is an instant";
  for (const PackMember& m : pack)
    if (m.monster)
      if (auto* body = m.monster->getComponentInChildren<SkinnedMeshRenderer>()) {
        EXPECT_EQ(body->getFloat("_Flash"), 0.0f);
        EXPECT_EQ(body->colour(), m.colour) << "the flash leaves the body's colour alone";
      }
  runSeconds(0.5);
  EXPECT_EQ(numbers->showing(), 0) << "each number goes after its time";
}

TEST_F(HitFeedbackTest, MoreBlowsThanThePoolTakeTheOldestNumbersAgain) {
  auto& vitals = *pack[0].monster->getComponent<怪物属性>();
  vitals.hp = 1e6f;
  numbers->sumSeconds = 0.0f;  // every blow a number of its own
  for (int i = 1; i <= DamageNumbers::kPoolSize + 5; ++i) vitals.hurt(static_cast<float>(i), nullptr, HitKind::Prop);
  runFrames(1);
  std::map<std::string, int> texts;
  for (Text* t : shownTexts()) ++texts[t->text];
  EXPECT_EQ(static_cast<int>(shownTexts().size()), DamageNumbers::kPoolSize);
  EXPECT_EQ(numbers->entity().transform().childCount(), static_cast<std::size_t>(DamageNumbers::kPoolSize))
      << "no number made past the pool";
  EXPECT_EQ(texts.count("1"), 0u) << "the oldest went first";
  EXPECT_EQ(texts.count(std::to_string(DamageNumbers::kPoolSize + 5)), 1u) << "the newest shows";
}

// A cloud's ticks on one monster add up in one number while it is young; a blow after that, or
// of poison, raises a number of its own.
TEST_F(HitFeedbackTest, TicksOnOneMonsterAddUpInOneNumberWhileItIsYoung) {
  auto& vitals = *pack[0].monster->getComponent<怪物属性>();
  vitals.hp = 1e6f;
  for (int tick = 0; tick < 3; ++tick) {
    vitals.hurt(4.0f, nullptr, HitKind::Prop);
    runFrames(1);
  }
  vitals.hurt(6.0f, nullptr, HitKind::Poison);
  runFrames(1);
  std::multiset<std::string> texts;
  for (Text* t : shownTexts()) texts.insert(t->text);
  EXPECT_EQ(texts, (std::multiset<std::string>{"12", "6"}));
  runSeconds(numbers->sumSeconds + 0.05);
  vitals.hurt(4.0f, nullptr, HitKind::Prop);
  runFrames(1);
  texts.clear();
  for (Text* t : shownTexts()) texts.insert(t->text);
  EXPECT_EQ(texts.count("4"), 1u) << "a blow after the sum's time raises a new number";
  EXPECT_EQ(texts.count("12"), 1u);
}

// Blows coming one after another on a monster and its neighbour (a fire's ticks, poison, a
// blast) raise numbers that never cover each other all their way up, in this layer's space: a
// number's digits take 0.6 of its font size across and 0.8 of it high.
TEST_F(HitFeedbackTest, BlowsInQuickSuccessionRaiseNumbersThatNeverCoverEachOther) {
  Entity* struck[] = {pack[0].monster.get(), pack[1].monster.get()};
  for (Entity* m : struck) m->getComponent<怪物属性>()->hp = 1e6f;
  const float font = static_cast<float>(numbers->fontSize);
  int most = 0;
  for (int frame = 0; frame < 120; ++frame) {
    if (frame % 6 == 0) {
      const float amounts[] = {9.0f, 40.0f, 125.0f};
      struck[frame % 12 == 0]->getComponent<怪物属性>()->hurt(amounts[frame % 3], nullptr,
                                                           frame % 18 == 0 ? HitKind::Poison : HitKind::Prop);
    }
    runFrames(1);
    std::vector<UiRect> boxes;
    for (Text* t : shownTexts()) {
      const glm::vec2 centre(t->entity().parent()->getComponent<RectTransform>()->localPosition());
      boxes.push_back(boxAround(centre, {0.6f * font * static_cast<float>(t->text.size()), 0.8f * font}));
    }
    most = std::max(most, static_cast<int>(boxes.size()));
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].overlaps(boxes[j])) << "frame " << frame;
  }
  EXPECT_GE(most, 6) << "the numbers showed together";
}

TEST_F(HitFeedbackTest, APaidKillsCoinRisesWhereTheMonsterFellAndFliesIntoTheCounter) {
  struct Case {
    HitKind blow;
    int coins;  // popped
  } cases[] = {{HitKind::Prop, 1}, {HitKind::Poison, 1}, {HitKind::HostileWeapon, 0}};
  int victim = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.blow));
    Entity& monster = *pack.at(victim++).monster;
    const int before = 货币::Currency;
    monster.getComponent<怪物属性>()->hurt(1e6f, nullptr, c.blow);
    runFrames(2);
    ASSERT_EQ(coins->flying(), c.coins);
    if (c.coins == 0) continue;
    EXPECT_GT(货币::Currency, before) << "the counter counts it when the bounty is paid";
    Entity& coin = *coins->entity().transform().child(0);
    ASSERT_TRUE(coin.activeSelf());
    EXPECT_EQ(coin.transform().child(0)->transform().child(0)->getComponent<Text>()->text, "+" + std::to_string(货币::Currency - before));
    const glm::vec2 popped(coin.getComponent<RectTransform>()->localPosition());
    const glm::vec2 counter = coins->counterPoint();
    const auto feet = layerPointOf(coin, *mainScreenMapOf(scene()), monster.transform().position());
    ASSERT_TRUE(feet);
    EXPECT_LT(popped.y, feet->y) << "below the feet, under the numbers rising over the head";
    runSeconds(coins->popSeconds * 0.5);
    const glm::vec2 hopped(coin.getComponent<RectTransform>()->localPosition());
    EXPECT_GT(hopped.y, popped.y + 8.0f) << "it hops where the monster fell";
    EXPECT_LT(hopped.y, feet->y + 10.0f);
    runSeconds(coins->popSeconds * 0.5);
    EXPECT_GT(glm::distance(hopped, counter), 300.0f);
    glm::vec2 last = hopped;
    while (coin.activeSelf()) {
      last = glm::vec2(coin.getComponent<RectTransform>()->localPosition());
      runFrames(1);
    }
    EXPECT_LT(glm::distance(last, counter), 60.0f) << "it ends in the counter's icon";
    EXPECT_EQ(coins->flying(), 0);
  }
}

TEST_F(HitFeedbackTest, ALandingMarkLiesUnderTheFallingCarrierWhereItsItemLands) {
  LandingMark& marks = *everywhere<LandingMark>(scene()).at(0);
  Entity& carrier = dropAt("手榴弹", kPackCentre + glm::vec3(6.0f, 0.0f, 0.0f));
  Ref<Entity> held = &carrier;
  runFrames(1);
  ASSERT_EQ(marks.showing(), 1);
  Entity* disc = marks.markOf(carrier);
  ASSERT_NE(disc, nullptr);
  const float dropHeight = carrier.transform().position().y;
  ASSERT_GT(dropHeight, 1.0f) << "it falls from above";
  glm::vec3 lastMark{0.0f};
  int frames = 0;
  while (marks.showing() > 0 && held && frames++ < 600) {
    lastMark = disc->transform().position();
    EXPECT_LT(std::abs(lastMark.y - marks.groundHeight), 0.1f) << "on the ground";
    runFrames(1);
  }
  ASSERT_TRUE(held) << "the mark went with the carrier, not before it landed";
  EXPECT_EQ(marks.showing(), 0) << "it goes once the carrier is down";
  const glm::vec3 landed = carrier.transform().child(0)->transform().position();
  EXPECT_LT(landed.y, 1.0f) << "the item is down";
  EXPECT_LT(glm::distance(glm::vec2(landed.x, landed.z), glm::vec2(lastMark.x, lastMark.z)), 0.3f)
      << "it lands where the mark stood";
}

}  // namespace
}  // namespace zd::test
