#pragma once
// LandingMark: where a dropped item will land. While a carrier the drop button let go falls, a
// red disc lies on the ground under it, pulsing; it goes once the carrier has come down (or is
// gone). Marks are a small pool of flat discs in the world, made at the first frame and reused.
// Hooks: onCreate (hears the drops), onFirstFrame, onFrame.

#include <array>

#include "engine/core/component.h"
#include "engine/core/runtime_state.h"
#include "engine/core/signal.h"
#include "game/events/battle_events.h"

namespace zd {

class LandingMark : public Component {
 public:
  static constexpr int kPoolSize = 4;

  float groundHeight = 0.0f;  // the height of the field's ground, where the disc lies

  void fields(FieldVisitor& v) override;
  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;

  // The marks showing now.
  int showing() const;
  // The mark under `carrier`, null when none shows.
  Entity* markOf(const Entity& carrier) const;

 private:
  struct Mark {
    Ref<Entity> disc;
    Ref<Entity> carrier;
    bool fell = false;  // the carrier has started falling
    float age = 0.0f;
  };
  struct State {
    Subscription drops;
    std::array<Mark, kPoolSize> pool;
  };

  void mark(Entity& carrier);
  Mark& freeMark();

  RuntimeState<State> state_;
};

}  // namespace zd
