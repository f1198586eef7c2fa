#include "game/battle/damage_numbers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/world_follower.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/coin_pops.h"
#include "game/battle/layer_point.h"

namespace zd {

namespace {
constexpr glm::vec4 kBlowColour{1.0f, 0.9f, 0.45f, 1.0f};    // blasts, fire, spears, weapons
constexpr glm::vec4 kPoisonColour{0.55f, 1.0f, 0.45f, 1.0f};  // poison's ticks
constexpr float kHeadHeight = 2.0f;  // above a struck object without a health bar to go by

constexpr float kGap = 8.0f;  // reference pixels kept between two numbers, or a number and a coin
constexpr int kWaySamples = 6;  // moments of a number's way up checked for meetings
// The places a new number may take over its monster are whole steps of its own width and
// height (plus the gap) up and aside, nearest first, never down: a newer number rises faster
// than the older ones about it (they are slowing at the top), so it only draws away from those
// below it.
constexpr int kMostColumnsAside = 3;
constexpr int kMostRowsUp = 4;

// Where a number starts over what was struck: where its health bar stands, if it has one.
glm::vec3 headOf(Entity& struck) {
  const WorldFollower* bar = struck.getComponentInChildren<WorldFollower>(true);
  return struck.transform().position() + (bar ? bar->worldOffset : glm::vec3(0.0f, kHeadHeight, 0.0f));
}
}  // namespace

void DamageNumbers::fields(FieldVisitor& v) {
  field(v, "seconds", seconds);
  field(v, "rise", rise);
  field(v, "fontSize", fontSize);
  field(v, "sumSeconds", sumSeconds);
}

void DamageNumbers::onCreate() {
  state_->hits = BattleEvents::of(scene()).hit.connect([this](const MonsterHit& hit) { show(hit); });
}

bool DamageNumbers::covers(const UiRect& box) const {
  const State& s = *state_;
  return std::any_of(s.pool.begin(), s.pool.begin() + s.made, [&](const Number& n) {
    return n.label.shadow && n.label.shadow->entity().activeSelf() && boxAround(n.centre, n.ink).overlaps(box);
  });
}

int DamageNumbers::showing() const {
  return static_cast<int>(std::count_if(state_->pool.begin(), state_->pool.begin() + state_->made,
                                        [](const Number& n) { return n.label.shadow && n.label.shadow->entity().activeSelf(); }));
}

DamageNumbers::Number& DamageNumbers::freeNumber() {
  State& s = *state_;
  for (int i = 0; i < s.made; ++i)
    if (s.pool[i].label.shadow && !s.pool[i].label.shadow->entity().activeSelf()) return s.pool[i];
  if (s.made < kPoolSize) {
    s.pool[s.made].label = makeShadowedText(scene(), entity(), "伤害数字", {240.0f, 80.0f}, fontSize, TextAlignment::MiddleCenter);
    return s.pool[s.made++];
  }
  return *std::min_element(s.pool.begin(), s.pool.end(), [](const Number& a, const Number& b) { return a.shown < b.shown; });
}

void DamageNumbers::show(const MonsterHit& hit) {
  const int amount = static_cast<int>(std::lround(hit.amount));
  if (amount <= 0) return;
  const glm::vec4 colour = hit.kind == HitKind::Poison ? kPoisonColour : kBlowColour;
  const auto map = mainScreenMapOf(scene());
  if (Number* rising = risingOver(hit.target, colour)) {
    const glm::vec2 inkBefore = rising->ink;
    rising->amount += amount;
    write(*rising);
    // Wider digits may reach a neighbour: find the sum a clear place again.
    if (map && rising->ink.x > inkBefore.x) rising->nudge = clearNudge(*rising, *map);
    return;
  }
  Number& n = freeNumber();
  n.target = Ref<Entity>(&hit.target);
  n.amount = amount;
  n.colour = colour;
  n.at = headOf(hit.target);
  n.age = 0.0f;
  n.shown = ++state_->shownSoFar;
  write(n);
  n.label.shadow->entity().setActive(true);
  if (!map) return;
  n.nudge = clearNudge(n, *map);
  place(n, *map);
}

DamageNumbers::Number* DamageNumbers::risingOver(const Entity& target, const glm::vec4& colour) {
  State& s = *state_;
  for (int i = 0; i < s.made; ++i) {
    Number& n = s.pool[i];
    if (n.label.shadow && n.label.shadow->entity().activeSelf() && n.target.get() == &target && n.colour == colour &&
        n.age < sumSeconds)
      return &n;
  }
  return nullptr;
}

void DamageNumbers::write(Number& n) {
  const std::string digits = std::to_string(n.amount);
  n.ink = {0.6f * static_cast<float>(fontSize * digits.size()), 0.8f * static_cast<float>(fontSize)};
  n.label.setText(digits);
  n.label.setColour(n.colour);
}

std::optional<glm::vec2> DamageNumbers::pathPoint(const Number& n, float age, const Camera::ScreenMap& map) const {
  // Quick to rise, slowing at the top.
  const float t = std::min(age / seconds, 1.0f);
  const float up = rise * (1.0f - (1.0f - t) * (1.0f - t));
  return layerPointOf(n.label.shadow->entity(), map, n.at + glm::vec3(0.0f, up, 0.0f));
}

glm::vec2 DamageNumbers::clearNudge(const Number& n, const Camera::ScreenMap& map) const {
  const State& s = *state_;
  const CoinPops* coins = siblingLayer<CoinPops>(entity());
  // The new number's way up and the boxes of the others at the same moments of theirs.
  std::array<glm::vec2, kWaySamples> way{};
  std::array<std::array<UiRect, kPoolSize>, kWaySamples> others{};
  std::array<int, kWaySamples> otherCount{};
  for (int j = 0; j < kWaySamples; ++j) {
    const float after = seconds * static_cast<float>(j) / kWaySamples;
    const auto point = pathPoint(n, after, map);
    if (!point) return glm::vec2(0.0f);  // off the camera: it does not show
    way[j] = *point;
    for (int i = 0; i < s.made; ++i) {
      const Number& o = s.pool[i];
      if (&o == &n || !o.label.shadow || !o.label.shadow->entity().activeSelf() || o.age + after >= seconds) continue;
      if (const auto at = pathPoint(o, o.age + after, map)) others[j][otherCount[j]++] = boxAround(*at + o.nudge, o.ink);
    }
  }
  const auto meetingsAt = [&](glm::vec2 nudge) {
    int meetings = 0;
    for (int j = 0; j < kWaySamples; ++j) {
      const UiRect box = boxAround(way[j] + nudge, n.ink + 2.0f * kGap);
      meetings += static_cast<int>(std::count_if(others[j].begin(), others[j].begin() + otherCount[j],
                                                 [&](const UiRect& o) { return o.overlaps(box); }));
      if (coins && coins->covers(box, seconds * static_cast<float>(j) / kWaySamples)) ++meetings;
    }
    return meetings;
  };
  const glm::vec2 step = n.ink + kGap;
  glm::vec2 best(0.0f);
  int fewest = -1;
  for (int distance = 0; distance <= kMostColumnsAside + kMostRowsUp; ++distance)
    for (int column = 0; column <= std::min(distance, kMostColumnsAside); ++column)
      for (const int side : {-1, 1}) {
        const int row = distance - column;
        if (row > kMostRowsUp || (column == 0 && side > 0)) continue;
        const glm::vec2 nudge = glm::vec2(static_cast<float>(side * column), static_cast<float>(row)) * step;
        const int meetings = meetingsAt(nudge);
        if (meetings == 0) return nudge;
        if (fewest < 0 || meetings < fewest) fewest = meetings, best = nudge;
      }
  return best;  // a crowd too thick for every place: the one that meets the fewest
}

void DamageNumbers::place(Number& n, const Camera::ScreenMap& map) {
  // It fades over the second half of its way.
  n.label.text->color.a = n.label.shadow->color.a = std::clamp(2.0f - 2.0f * n.age / seconds, 0.0f, 1.0f);
  const auto point = pathPoint(n, n.age, map);
  auto* rect = n.label.shadow->entity().getComponent<RectTransform>();
  if (!point || !rect) return;
  n.centre = *point + n.nudge;
  rect->setLocalPosition(glm::vec3(n.centre, 0.0f));
}

void DamageNumbers::onFrame() {
  State& s = *state_;
  const std::optional<Camera::ScreenMap> map = mainScreenMapOf(scene());
  for (int i = 0; i < s.made; ++i) {
    Number& n = s.pool[i];
    if (!n.label.shadow || !n.label.text || !n.label.shadow->entity().activeSelf()) continue;
    n.age += Time::delta();
    if (n.age >= seconds || !map)
      n.label.shadow->entity().setActive(false);
    else
      place(n, *map);
  }
}

}  // namespace zd
