#include "game/battle/damage_numbers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/world_follower.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/layer_point.h"

namespace zd {

namespace {
constexpr glm::vec4 kBlowColour{1.0f, 0.9f, 0.45f, 1.0f};    // blasts, fire, spears, weapons
constexpr glm::vec4 kPoisonColour{0.55f, 1.0f, 0.45f, 1.0f};  // poison's ticks
constexpr float kHeadHeight = 2.0f;  // above a struck object without a health bar to go by

// Where the n-th number shows beside its point: five columns, three rows, so that a blast's
// numbers over one crowd stand apart.
glm::vec2 nudgeOf(unsigned n) {
  return {(static_cast<float>(n % 5) - 2.0f) * 72.0f, static_cast<float>((n / 5) % 3) * 46.0f};
}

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
}

void DamageNumbers::onCreate() {
  state_->hits = BattleEvents::of(scene()).hit.connect([this](const MonsterHit& hit) { show(hit); });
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
  Number& n = freeNumber();
  n.at = headOf(hit.target);
  n.age = 0.0f;
  n.shown = ++state_->shownSoFar;
  n.nudge = nudgeOf(n.shown);
  n.label.setText(std::to_string(amount));
  n.label.setColour(hit.kind == HitKind::Poison ? kPoisonColour : kBlowColour);
  n.label.shadow->entity().setActive(true);
  if (const auto map = mainScreenMapOf(scene())) place(n, *map);
}

void DamageNumbers::place(Number& n, const Camera::ScreenMap& map) {
  // Quick to rise, slowing at the top; it fades over the second half.
  const float t = n.age / seconds;
  const float up = rise * (1.0f - (1.0f - t) * (1.0f - t));
  n.label.text->color.a = n.label.shadow->color.a = std::clamp(2.0f - 2.0f * t, 0.0f, 1.0f);
  const auto point = layerPointOf(n.label.shadow->entity(), map, n.at + glm::vec3(0.0f, up, 0.0f));
  auto* rect = n.label.shadow->entity().getComponent<RectTransform>();
  if (point && rect) rect->setLocalPosition(glm::vec3(*point + n.nudge, 0.0f));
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
