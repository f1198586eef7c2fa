#include "game/battle/coin_pops.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "game/battle/damage_numbers.h"
#include "game/battle/layer_point.h"

namespace zd {

namespace {
constexpr glm::vec4 kCoinColour{1.0f, 0.784f, 0.239f, 1.0f};  // the counter icon's gold
constexpr glm::vec4 kLabelColour{1.0f, 0.86f, 0.3f, 1.0f};
constexpr float kCoinSize = 64.0f;   // reference pixels, as the counter's icon
// A coin pops out at the fallen monster's feet and hops there, below its health bar, where the
// numbers of its blows rise from: the two never cover each other.
constexpr float kBelowFeet = 40.0f;  // reference pixels under the feet where it lands
constexpr float kHopHeight = 16.0f;  // reference pixels it hops up and back before it flies
constexpr float kJoinDistance = 240.0f;  // reference pixels: a pack of monsters across
constexpr int kLabelFont = 48;
constexpr float kLabelGap = 8.0f;  // reference pixels between the coin and its sum
constexpr float kPopScale = 1.25f;  // the coin's largest size in its hop, of its own
constexpr float kStepDown = 24.0f;  // reference pixels a coin moves down at a time, out of the numbers' way
constexpr int kMostStepsDown = 8;
}  // namespace

void CoinPops::fields(FieldVisitor& v) {
  field(v, "counter", counter);
  field(v, "popSeconds", popSeconds);
  field(v, "flySeconds", flySeconds);
}

void CoinPops::onCreate() {
  state_->bounties = BattleEvents::of(scene()).bountyPaid.connect([this](const BountyPaid& paid) {
    if (paid.kill) pop(paid);
  });
}

int CoinPops::flying() const {
  return static_cast<int>(std::count_if(state_->pool.begin(), state_->pool.begin() + state_->made,
                                        [](const Coin& c) { return c.rect && c.rect->entity().activeSelf(); }));
}

glm::vec2 CoinPops::counterPoint() const {
  const auto* layer = entity().getComponent<RectTransform>();
  if (!counter || !layer) return glm::vec2(0.0f);
  const UiFrame icon = counter->frame();
  return layer->frame().toLocalPoint(icon.toScreenPoint(icon.local.centre()));
}

UiRect CoinPops::hopBox(glm::vec2 from, int coins) {
  const float half = kCoinSize * 0.5f * kPopScale;
  int signs = 2;  // "+" and the first digit
  for (int rest = coins / 10; rest > 0; rest /= 10) ++signs;
  const float sum = 0.6f * kLabelFont * static_cast<float>(signs);
  return {from - half, {2.0f * half + kLabelGap + sum, 2.0f * half + kHopHeight}};
}

bool CoinPops::covers(const UiRect& box, float after) const {
  const State& s = *state_;
  return std::any_of(s.pool.begin(), s.pool.begin() + s.made, [&](const Coin& c) {
    return c.rect && c.rect->entity().activeSelf() && c.age + after < popSeconds && hopBox(c.from, c.coins).overlaps(box);
  });
}

glm::vec2 CoinPops::clearOfNumbers(glm::vec2 from, int coins) const {
  const DamageNumbers* numbers = siblingLayer<DamageNumbers>(entity());
  for (int step = 0; numbers && step < kMostStepsDown && numbers->covers(hopBox(from, coins)); ++step) from.y -= kStepDown;
  return from;
}

CoinPops::Coin& CoinPops::freeCoin() {
  State& s = *state_;
  for (int i = 0; i < s.made; ++i)
    if (s.pool[i].rect && !s.pool[i].rect->entity().activeSelf()) return s.pool[i];
  if (s.made < kPoolSize) {
    Entity& e = scene().createEntity("金币", &entity());
    auto& rect = e.addComponent<RectTransform>();
    rect.sizeDelta = glm::vec2(kCoinSize);
    auto& image = e.addComponent<Image>();
    image.sprite = "coin";
    image.color = kCoinColour;
    image.raycastTarget = false;
    ShadowedText label = makeShadowedText(scene(), e, "数额", {160.0f, kCoinSize}, kLabelFont, TextAlignment::MiddleLeft);
    auto* labelRect = label.shadow->entity().getComponent<RectTransform>();
    labelRect->pivot = {0.0f, 0.5f};
    labelRect->anchoredPosition = {kCoinSize * 0.5f + kLabelGap, 0.0f};
    e.setActive(false);  // until it pops: a kill may join another coin instead
    s.pool[s.made].rect = &rect;
    s.pool[s.made].label = label;
    return s.pool[s.made++];
  }
  return *std::min_element(s.pool.begin(), s.pool.end(), [](const Coin& a, const Coin& b) { return a.shown < b.shown; });
}

void CoinPops::pop(const BountyPaid& paid) {
  const std::optional<Camera::ScreenMap> map = mainScreenMapOf(scene());
  if (!map) return;
  Coin& coin = freeCoin();
  const auto at = layerPointOf(coin.rect->entity(), *map, paid.object.transform().position());
  if (!at) return;
  const glm::vec2 from = *at - glm::vec2(0.0f, kBelowFeet);
  // Kills close to a coin still hopping join it (one blast's kills in a crowd pop one coin with
  // their sum, not a heap of coins), under the lowest feet of them: below the crowd's numbers.
  State& s = *state_;
  for (int i = 0; i < s.made; ++i) {
    Coin& near = s.pool[i];
    if (near.rect && near.rect->entity().activeSelf() && near.age < popSeconds && glm::distance(near.from, from) < kJoinDistance) {
      near.coins += paid.coins;
      near.from = clearOfNumbers({near.from.x, std::min(near.from.y, from.y)}, near.coins);
      near.label.setText("+" + std::to_string(near.coins));
      return;
    }
  }
  coin.coins = paid.coins;
  coin.from = clearOfNumbers(from, coin.coins);
  coin.age = 0.0f;
  coin.shown = ++s.shownSoFar;
  coin.label.setText("+" + std::to_string(paid.coins));
  coin.rect->entity().setActive(true);
  place(coin);
}

void CoinPops::place(Coin& coin) {
  // It hops with a bounce, then speeds into the counter, shrinking to the icon's size.
  glm::vec2 at;
  float scale = 1.0f;
  float labelAlpha = 1.0f;
  if (coin.age < popSeconds) {
    const float t = coin.age / popSeconds;
    at = coin.from + glm::vec2(0.0f, kHopHeight * 4.0f * t * (1.0f - t));
    scale = 0.6f + 0.4f * t + 0.3f * std::sin(3.14159265f * t);
  } else {
    const float t = std::min((coin.age - popSeconds) / flySeconds, 1.0f);
    at = glm::mix(coin.from, counterPoint(), t * t);
    scale = 1.0f - 0.2f * t;
    labelAlpha = 1.0f - t;
  }
  coin.rect->setLocalPosition(glm::vec3(at, 0.0f));
  coin.rect->scale = glm::vec3(scale, scale, 1.0f);
  coin.label.setColour(kLabelColour * glm::vec4(1.0f, 1.0f, 1.0f, labelAlpha));
}

void CoinPops::onFrame() {
  State& s = *state_;
  for (int i = 0; i < s.made; ++i) {
    Coin& coin = s.pool[i];
    if (!coin.rect || !coin.rect->entity().activeSelf()) continue;
    coin.age += Time::delta();
    if (coin.age >= popSeconds + flySeconds) {
      coin.rect->entity().setActive(false);
      continue;
    }
    place(coin);
  }
}

}  // namespace zd
