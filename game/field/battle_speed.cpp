#include "game/field/battle_speed.h"

#include "engine/core/entity.h"
#include "engine/core/time.h"

namespace zd {

void BattleSpeed::onPause(bool applicationPaused) {
  if (applicationPaused) Pause();  // back in focus, the panel waits for the player
}

void BattleSpeed::onDestroy() { Time::setScale(1.0f); }

void BattleSpeed::Pause() {
  paused = true;
  apply();
}

void BattleSpeed::Resume() {
  paused = false;
  apply();
}

void BattleSpeed::FastForward() {
  fastForward = !fastForward;
  apply();
}

void BattleSpeed::apply() {
  Time::setScale(paused ? 0.0f : fastForward ? kFastScale : 1.0f);
  if (pausePanel) pausePanel->setActive(paused);
  if (speedLabel) speedLabel->text = fastForward ? "x2" : "x1";
}

}  // namespace zd
