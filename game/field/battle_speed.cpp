/*
 * The controls change only the flags paused, frozen and fastForward; apply then derives the time
 * scale, panel, buttons and label from them.
 */
#include "game/field/battle_speed.h"

#include "engine/core/entity.h"
#include "engine/core/time.h"

namespace zd {

void BattleSpeed::onPause(bool applicationPaused) {
  if (applicationPaused && !frozen) Pause();  // back in focus, the panel waits for the player
}

void BattleSpeed::onDestroy() { Time::setScale(1.0f); }

void BattleSpeed::Pause() {
  if (frozen) return;  // the results answer for the field
  paused = true;
  apply();
}

void BattleSpeed::Freeze() {
  frozen = true;
  // Hides the pause panel under the results and lets Thaw play on without a Resume.
  paused = false;
  apply();
}

void BattleSpeed::Thaw() {
  frozen = false;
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
  // Stopping outranks speed: with fastForward set, Pause gives 0 and Resume returns to 2.
  Time::setScale(paused || frozen ? 0.0f : fastForward ? kFastScale : 1.0f);
  if (pausePanel) pausePanel->setActive(paused);
  if (pauseButton) pauseButton->setActive(!frozen);
  if (fastForwardButton) fastForwardButton->setActive(!frozen);
  if (speedLabel) speedLabel->text = fastForward ? "x2" : "x1";
}

}  // namespace zd
