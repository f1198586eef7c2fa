#pragma once
// CoinPops: a kill's bounty seen going into the coins. When a kill's bounty is paid a coin pops
// out at the fallen monster's feet, below the numbers of its blows (lower still where a number
// of the sibling layer, DamageNumbers, shows there), showing "+" and the coins, hops there, then
// flies into the coin counter's icon and goes; kills close to a coin still hopping join it and
// its sum. The coins are a small pool of images made under
// this element (a full-screen layer of the battle canvas, drawn over the top bar) and reused: the
// oldest is taken again when all are flying.
// Hooks: onCreate (hears the bounties), onFrame.

#include <array>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/runtime_state.h"
#include "engine/core/signal.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/shadowed_text.h"
#include "game/events/battle_events.h"

namespace zd {

class CoinPops : public Component {
 public:
  static constexpr int kPoolSize = 12;

  Ref<RectTransform> counter;  // the coin counter's icon the coins fly into
  float popSeconds = 0.3f;     // battle seconds a coin hops where the monster fell
  float flySeconds = 0.55f;    // then to the counter

  void fields(FieldVisitor& v) override;
  void onCreate() override;
  void onFrame() override;

  // Coins on their way now.
  int flying() const;
  // The point a coin ends at: the counter's icon, in this layer's space.
  glm::vec2 counterPoint() const;
  // Whether a coin still hopping `after` seconds from now covers `box` (in this layer's space)
  // with its hop and its sum.
  bool covers(const UiRect& box, float after) const;

 private:
  struct Coin {
    Ref<RectTransform> rect;
    ShadowedText label;  // "+10"
    glm::vec2 from{0.0f};  // where it popped, in this layer's space
    int coins = 0;         // the bounties it shows: kills close by while it hops join it
    float age = 0.0f;
    unsigned shown = 0;    // its place in the order of popping: the lowest is the oldest
  };
  struct State {
    Subscription bounties;
    std::array<Coin, kPoolSize> pool;
    int made = 0;
    unsigned shownSoFar = 0;
  };

  void pop(const BountyPaid& paid);
  Coin& freeCoin();
  void place(Coin& coin);
  // The box a coin popped at `from` takes while it hops, with its sum.
  static UiRect hopBox(glm::vec2 from, int coins);
  // `from`, or below it as far as needed to hop clear of the numbers showing.
  glm::vec2 clearOfNumbers(glm::vec2 from, int coins) const;

  RuntimeState<State> state_;
};

}  // namespace zd
