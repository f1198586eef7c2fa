#pragma once
// BuildingFlash: a building struck lights up for an instant, more faintly than a monster does
// (HitFlash), and at most once per `cooldown`: a building under constant attack blinks now and
// then instead of strobing. Every body of the building (walls, roof, model parts) gets "_Flash"
// up to `peak`, falling back to 0 over `seconds`.
// Hooks: onCreate (hears the buildings' hits), onFrame.

#include <array>

#include "engine/core/component.h"
#include "engine/core/runtime_state.h"
#include "engine/core/signal.h"
#include "engine/render/mesh_renderer.h"

namespace zd {

class BuildingFlash : public Component {
 public:
  static constexpr int kBuildingsAtOnce = 16;  // more struck within a cooldown go unlit
  static constexpr int kBodiesPerBuilding = 12;

  float peak = 0.025f;    // "_Flash" at the blow: a lift of about a third toward white; a monster's 1 is white
  float seconds = 0.2f;   // battle seconds it fades over
  float cooldown = 0.6f;  // battle seconds from one flash of a building to its next

  void fields(FieldVisitor& v) override;
  void onCreate() override;
  void onFrame() override;

  // Buildings lit or cooling down now.
  int lit() const;

 private:
  struct Lit {
    Ref<Entity> building;
    std::array<Ref<MeshRenderer>, kBodiesPerBuilding> bodies;
    float age = 0.0f;  // battle seconds since its flash
  };
  struct State {
    Subscription hits;
    std::array<Lit, kBuildingsAtOnce> lit;
  };

  void flash(Entity& building);
  void light(Lit& lit, float value);

  RuntimeState<State> state_;
};

}  // namespace zd
