#pragma once
// HitFlash: a monster or box struck lights up white for an instant. Each hit sets its body's
// "_Flash" to 1 (the renderer draws it white), which falls back to 0 over `seconds`; the body's
// colour is never touched, so frost and the smoke's turning keep theirs.
// Hooks: onCreate (hears the hits), onFrame.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/runtime_state.h"
#include "engine/core/signal.h"
#include "engine/render/mesh_renderer.h"
#include "game/events/battle_events.h"

namespace zd {

class HitFlash : public Component {
 public:
  float seconds = 0.15f;  // battle seconds a flash takes to fade

  void fields(FieldVisitor& v) override;
  void onCreate() override;
  void onFrame() override;

  // Bodies flashing now.
  int flashing() const { return static_cast<int>(state_->flashing.size()); }

 private:
  struct Flash {
    Ref<MeshRenderer> body;
    float left = 0.0f;
  };
  struct State {
    Subscription hits;
    std::vector<Flash> flashing;  // reserved once; a body flashes once at a time
  };

  void flash(Entity& struck);

  RuntimeState<State> state_;
};

}  // namespace zd
