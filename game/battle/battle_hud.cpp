/*
 * Rebuilds the status texts each frame by polling the director, the clock and the buildings; it
 * hears no events. The first frame takes the totals that later frames subtract from or divide by,
 * so it has to run before them. Wave and boss news share one banner, where a later text replaces
 * the earlier and restarts its time.
 */
#include "game/battle/battle_hud.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/field/battle_clock.h"
#include "game/field/obstacle.h"

namespace zd {

void BattleHud::fields(FieldVisitor& v) {
  field(v, "director", director);
  field(v, "waveText", waveText);
  field(v, "secondsText", secondsText);
  field(v, "buildingsText", buildingsText);
  field(v, "banner", banner);
  field(v, "bannerText", bannerText);
  field(v, "boss", boss);
  field(v, "bannerSeconds", bannerSeconds);
  field(v, "endless", endless);
}

void BattleHud::onFirstFrame() {
  if (director) {
    // A set, so two nodes at the same second make one wave; negative seconds are left out here and
    // in showWave's pending count, which keeps the two comparable.
    std::set<int> seconds;
    for (const auto& node : director->timeSettings)
      if (node.时间节点 >= 0) seconds.insert(node.时间节点);
    waves_ = static_cast<int>(seconds.size());
  }
  buildings_.clear();
  buildingsHealthAtStart_ = 0.0f;
  for (Entity* root : scene().roots())
    for (Obstacle* building : root->getComponentsInChildren<Obstacle>()) {
      buildings_.emplace_back(building);
      buildingsHealthAtStart_ += std::max(0.0f, building->obstacleHp);
    }
  // Hidden before the onFrame below, which may already announce something and show it again.
  if (banner) banner->setActive(false);
  onFrame();
}

void BattleHud::onFrame() {
  showWave();
  showSecondsLeft();
  showBuildings();
  if (boss && !bossShown_ && boss->activeInHierarchy()) {
    bossShown_ = true;
    announce("首领苏醒了！");
  }
  if (bannerLeft_ > 0.0f) {
    bannerLeft_ -= Time::delta();
    if (bannerLeft_ <= 0.0f && banner) banner->setActive(false);
  }
}

void BattleHud::showWave() {
  if (!director) return;
  int pending = 0;
  for (const auto& [second, rate] : director->state().timeSettingsZd)
    if (second >= 0) ++pending;
  // What the director still holds is pending: 6 waves with 4 pending gives 2 applied.
  const int applied = waves_ - pending;
  if (applied > wavesApplied_) {
    const bool first = wavesApplied_ == 0;
    wavesApplied_ = applied;
    if (first) announce("第 " + std::to_string(applied) + " 波：怪物来了！");
    else if (director->state().counts > lastRate_) announce("第 " + std::to_string(applied) + " 波：怪物更多了！");
    // Updated for an unannounced wave too, so the next one is compared with the last seen.
    lastRate_ = director->state().counts;
  }
  if (waveText) waveText->text = "第 " + std::to_string(std::max(applied, 0)) + "/" + std::to_string(waves_) + " 波";
}

void BattleHud::showSecondsLeft() {
  if (!secondsText) return;
  const int now = static_cast<int>(Timebar::Currentduration);
  const int victory = static_cast<int>(Timebar::kVictorySecond);
  secondsText->text = now < victory && !endless ? "剩余 " + std::to_string(victory - now) + " 秒"
                                    : "已坚持 " + std::to_string(now) + " 秒";
}

void BattleHud::showBuildings() {
  if (!buildingsText) return;
  int standing = 0;
  float health = 0.0f;
  for (const Ref<Obstacle>& b : buildings_)
    if (b && b->obstacleHp >= 0.0f) {  // one below 0 is falling
      ++standing;
      health += std::max(0.0f, b->obstacleHp);
    }
  // 310 health left of 400 is 77.5, shown as 78%; without starting health the division is skipped.
  const int percent =
      buildingsHealthAtStart_ > 0.0f ? static_cast<int>(std::lround(100.0f * health / buildingsHealthAtStart_)) : 0;
  buildingsText->text = "建筑 " + std::to_string(standing) + "/" + std::to_string(buildings_.size()) + " · " +
                        std::to_string(percent) + "%";
}

void BattleHud::announce(const std::string& text) {
  if (bannerText) bannerText->text = text;
  if (banner) banner->setActive(true);
  bannerLeft_ = bannerSeconds;
}

}  // namespace zd
