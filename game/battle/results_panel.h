#pragma once
// ResultsPanel: the results over the end of a battle, on the clock's victory object. When it is
// shown it tells the outcome that the battle is won (the clock showed it at 360 s) unless a defeat
// showed it, then names the result, the stars and the zone's best, and counts up the kills, the
// coins and sapphires gained (the zone A reward may still pay meanwhile) on the frame's real
// time, as the field stands frozen beneath. A defeat skips the zone A reward part. The endless
// mode's 继续坚守 shows after its victory only. 下一区 shows when the zone has a next one and the
// lobby would open it; like 再来一局 it keeps the items left on the bar and starts that zone's
// battle. Hooks: onEnable, onFrame.

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "game/battle/battle_outcome.h"
#include "game/economy/scene_switch.h"
#include "game/save_store/save_system.h"

namespace zd {

class ResultsPanel : public Component {
 public:
  static constexpr float kCountSeconds = 1.2f;  // real seconds to count a figure up

  Ref<BattleOutcome> outcome;
  Ref<Text> title;       // "胜利!", "防线失守", or the time held in the endless mode
  Ref<Text> starsText;   // "★★☆"
  Ref<Text> bestText;    // the zone's best stars (the endless mode: the longest time held)
  Ref<Text> killsText;
  Ref<Text> coinsText;
  Ref<Text> sapphiresText;
  Ref<Text> itemsText;
  Ref<Entity> zoneReward;    // the zone A reward part: not shown after a defeat
  Ref<Entity> summary;       // the figures, shown at once after a defeat
  Ref<Entity> playOnButton;  // 继续坚守, or none
  Ref<Entity> nextButton;    // 下一区, or none
  Ref<switchScene> scenes;   // loads the next zone

  void fields(FieldVisitor& v) override;
  void onEnable() override;
  void onFrame() override;

  // 下一区: saves the bar's items left, then loads the next zone, when it is open.
  void NextZone();

 private:
  void showFigures();
  // The next zone when the lobby would open it, else "".
  std::string openNextZone();
  SaveSystem* saveStore();

  float counted_ = 0.0f;  // real seconds the count-up has run
};

}  // namespace zd
