/*
 * Ties each component class of the battle to a string name in the shared registry, and some of
 * their member functions to names as well. A class or method can be found by name there only after
 * this function has run. The full headers are needed because taking a member's address, as in
 * &GameBox::Death, requires the class definition.
 */
#include "game/battle/battle_types.h"

#include "engine/core/type_registry.h"
#include "game/battle/box_reward_label.h"
#include "game/battle/building_flash.h"
#include "game/battle/box_spawner.h"
#include "game/battle/coin_pops.h"
#include "game/battle/crystal_spawner.h"
#include "game/battle/damage_numbers.h"
#include "game/battle/hit_flash.h"
#include "game/battle/healing_crystal.h"
#include "game/battle/landing_mark.h"
#include "game/battle/reward_box.h"
#include "game/battle/zone_a_reward.h"
#include "game/battle/zone_a_stone.h"
#include "game/battle/zone_b_boss_defeat.h"
#include "game/battle/zone_b_boss_task.h"
#include "game/battle/zone_b_kill.h"
#include "game/battle/battle_guide.h"
#include "game/battle/battle_hud.h"
#include "game/battle/battle_outcome.h"
#include "game/battle/battle_sound.h"
#include "game/battle/results_panel.h"
#include "game/battle/screen_shake.h"

namespace zd {

void registerGameBattleTypes() {
  // Held by reference, so the entries go into the shared registry and not into a copy.
  auto& registry = TypeRegistry::instance();
  registry.component<A区_奖励>("A区_奖励")
      .method("AddBonusTimes", &A区_奖励::AddBonusTimes)
      .method("WatchBonusVideo", &A区_奖励::WatchBonusVideo)
      .method("OnReward", &A区_奖励::OnReward);
  registry.component<A区_石头Destroy>("A区_石头Destroy");
  // This name and the next two differ only by a trailing s, and only the middle one exposes a
  // method.
  registry.component<B区task>("B区task");
  registry.component<B区tasks>("B区tasks").method("B区复活boosTasks", &B区tasks::B区复活boosTasks);
  registry.component<B区taskss>("B区taskss");
  registry.component<Hp晶石>("Hp晶石");
  registry.component<Random恢复晶石>("Random恢复晶石");
  registry.component<GameBox>("GameBox").method("Death", &GameBox::Death).method("DeathAni", &GameBox::DeathAni);
  registry.component<RandomBox>("RandomBox");
  registry.component<BattleHud>("BattleHud");
  registry.component<BattleGuide>("BattleGuide");
  // PlayOn is the one method named here; Victory is public too but gets no name in this
  // registration.
  registry.component<BattleOutcome>("BattleOutcome").method("PlayOn", &BattleOutcome::PlayOn);
  registry.component<ResultsPanel>("ResultsPanel").method("NextZone", &ResultsPanel::NextZone);
  registry.component<BoxRewardLabel>("BoxRewardLabel");
  registry.component<BattleSound>("BattleSound");
  registry.component<DamageNumbers>("DamageNumbers");
  registry.component<HitFlash>("HitFlash");
  registry.component<CoinPops>("CoinPops");
  registry.component<LandingMark>("LandingMark");
  registry.component<ScreenShake>("ScreenShake");
  registry.component<BuildingFlash>("BuildingFlash");
}

}  // namespace zd
