#pragma once
// DamageNumbers: the health a blow takes, shown where it lands. Each hit of the battle raises a
// number over the monster or box struck, which floats up and fades, then goes. The numbers never
// cover each other nor a kill's coin hopping on the sibling layer (CoinPops): a new number
// whose way up would meet one of them is set up or aside, into the nearest free place over its
// monster. Blows on one monster while its number is still rising (fire, gas and poison tick
// every fraction of a second) add to that number instead of raising another, so a crowd in a
// cloud shows one sum a monster, not a wall of small figures. The numbers are a small pool of texts made under this element (a full-screen layer of
// the battle canvas) and reused: the oldest is taken again when all are showing.
// Hooks: onCreate (hears the hits), onFrame.

#include <array>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/runtime_state.h"
#include "engine/core/signal.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/battle/shadowed_text.h"
#include "game/events/battle_events.h"

namespace zd {

class DamageNumbers : public Component {
 public:
  static constexpr int kPoolSize = 24;

  float seconds = 0.8f;  // battle seconds a number shows
  float rise = 1.2f;     // world units it floats up meanwhile
  int fontSize = 56;     // reference pixels
  float sumSeconds = 0.4f;  // battle seconds a number goes on adding the blows on its monster

  void fields(FieldVisitor& v) override;
  void onCreate() override;
  void onFrame() override;

  // The numbers showing now.
  int showing() const;
  // Whether a number showing now puts its ink on `box` (in this layer's space).
  bool covers(const UiRect& box) const;

 private:
  struct Number {
    ShadowedText label;
    Ref<Entity> target;     // what was struck
    int amount = 0;         // the health it shows taken
    glm::vec4 colour{1.0f};
    glm::vec3 at{0.0f};     // the world point it rose from
    glm::vec2 nudge{0.0f};  // reference pixels up or aside, clear of the other numbers and the coins
    glm::vec2 ink{0.0f};    // the size of its digits, reference pixels
    glm::vec2 centre{0.0f};  // where it shows now, in this layer's space
    float age = 0.0f;
    unsigned shown = 0;  // its place in the order of showing: the lowest is the oldest
  };
  struct State {
    Subscription hits;
    std::array<Number, kPoolSize> pool;
    int made = 0;  // texts made so far
    unsigned shownSoFar = 0;
  };

  void show(const MonsterHit& hit);
  // The number over `target` in `colour` young enough to add a blow to; none if there is none.
  Number* risingOver(const Entity& target, const glm::vec4& colour);
  // Writes `n`'s amount and measures its digits.
  void write(Number& n);
  void place(Number& n, const Camera::ScreenMap& map);  // rises and fades it to its age
  // Where `n` rises from at `age` seconds old, before its nudge; none off the camera.
  std::optional<glm::vec2> pathPoint(const Number& n, float age, const Camera::ScreenMap& map) const;
  // The nudge that keeps the new number `n` clear of the others and the coins all its way up.
  glm::vec2 clearNudge(const Number& n, const Camera::ScreenMap& map) const;
  Number& freeNumber();

  RuntimeState<State> state_;
};

}  // namespace zd
