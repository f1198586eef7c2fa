/*
 * Enters the field components into the shared type registry, each under a string name. Some
 * entries also list methods under string names, and two pass an execution order. A component class
 * added to the field needs its own line here to become known by name.
 */
#include "game/field/field_types.h"

#include "engine/core/type_registry.h"
#include "game/field/battle_clock.h"
#include "game/field/battle_initializer.h"
#include "game/field/battle_speed.h"
#include "game/field/camera_movement.h"
#include "game/field/dissolve.h"
#include "game/field/obstacle.h"
#include "game/field/player_attacks.h"
#include "game/field/training_stock.h"
#include "game/field/tree.h"

namespace zd {

void registerGameFieldTypes() {
  auto& registry = TypeRegistry::instance();
  registry.component<InitializeGame>("InitializeGame").order(InitializeGame::kExecutionOrder);
  // The strings are separate from the C++ identifiers: renaming a class or method leaves its
  // registered name as it was.
  registry.component<A区_destroy特效>("A区_destroy特效").method("Death特效", &A区_destroy特效::Death特效);
  // This order is defined as InitializeGame's plus 10, so the distance between the two stays when
  // the first one changes.
  registry.component<TrainingStock>("TrainingStock").order(TrainingStock::kExecutionOrder);
  registry.component<Timebar>("Timebar");
  registry.component<Obstacle>("Obstacle");
  registry.component<BattleSpeed>("BattleSpeed")
      .method("Pause", &BattleSpeed::Pause)
      .method("Resume", &BattleSpeed::Resume)
      .method("FastForward", &BattleSpeed::FastForward);
  registry.component<CameraMovement>("CameraMovement");
  registry.component<Behavior树>("Behavior树");
  registry.component<PlayerAttacks>("PlayerAttacks")
      .method("Attack", &PlayerAttacks::Attack)
      .method("Ani准星", &PlayerAttacks::Ani准星);
}

}  // namespace zd
