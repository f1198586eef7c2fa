#pragma once
// BattleHud: the battle's top bar. Every frame it shows the wave in force (the spawn director's
// timeline nodes applied so far, of all its nodes), the seconds left to the victory second (and,
// past it, the seconds held; the endless mode always shows the seconds held), and how many
// buildings stand with how much of their health is left. A short banner names the first wave, a
// new wave that spawns faster than the one before, and the boss when it wakes.
// Hooks: onFirstFrame, onFrame.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "game/field/obstacle.h"
#include "game/monsters/spawn_director.h"

namespace zd {

class BattleHud : public Component {
 public:
  Ref<怪物难度> director;      // the spawn director whose timeline makes the waves
  Ref<Text> waveText;          // "第 2/6 波"
  Ref<Text> secondsText;       // "剩余 123 秒", later "已坚持 400 秒"
  Ref<Text> buildingsText;     // "建筑 3/4 · 78%"
  Ref<Entity> banner;          // shown for bannerSeconds when a stronger wave or the boss arrives
  Ref<Text> bannerText;
  Ref<Entity> boss;            // the boss object that wakes hidden (zone B), or none
  float bannerSeconds = 2.5f;  // battle seconds a banner stays
  bool endless = false;        // the endless mode: no countdown, the seconds held

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
  void onFrame() override;

 private:
  void showWave();
  void showSecondsLeft();
  void showBuildings();
  void announce(const std::string& text);

  int waves_ = 0;           // nodes of the timeline at or after second 0
  int wavesApplied_ = 0;    // of them, applied so far
  float lastRate_ = 0.0f;   // the rate of the wave announced last
  std::vector<Ref<Obstacle>> buildings_;  // the buildings standing at the first frame
  float buildingsHealthAtStart_ = 0.0f;
  bool bossShown_ = false;
  float bannerLeft_ = 0.0f;  // seconds the banner still shows
};

}  // namespace zd
