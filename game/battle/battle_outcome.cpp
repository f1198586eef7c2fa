/*
 * Decides the battle once and derives its figures by comparing the present with a snapshot from
 * the first frame. Falling buildings lead to a defeat and Victory to a win, and both pass through
 * end, which scores, freezes, saves and then shows the results. PlayOn reopens a won endless
 * battle through playingOn_ while result_ stays Victory, so the next end takes a separate path
 * that leaves the stars and the reward alone.
 */
#include "game/battle/battle_outcome.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/events/battle_events.h"
#include "game/persistence/battle_records.h"
#include "game/save_store/ledger.h"
#include "game/save_store/wallet_counters.h"

namespace zd {

void BattleOutcome::fields(FieldVisitor& v) {
  field(v, "speed", speed, kRequired);
  field(v, "bar", bar);
  field(v, "clock", clock, kRequired);
  field(v, "endless", endless);
}

void BattleOutcome::onFirstFrame() {
  // Kept here because PlayOn empties the clock's own reference, and the panel is needed again at
  // the last fall.
  results_ = clock ? clock->finish胜利 : Ref<Entity>();
  coinsAtStart_ = WalletCounters::Currency;
  sapphiresAtStart_ = WalletCounters::Currency蓝宝石;
  itemsAtStart_.clear();
  if (bar)
    for (const auto& record : bar->goodsList)
      if (record) itemsAtStart_[record->name()] += record->goodsValue;
  buildings_.clear();
  for (Entity* root : scene().roots())
    for (Obstacle* building : root->getComponentsInChildren<Obstacle>())
      if (building->obstacleHp >= 0.0f) buildings_.emplace_back(building);
  fallen_ = 0;
  BattleEvents& events = BattleEvents::of(scene());
  // A kill is a death that paid its bounty, as the battle report counts it.
  paidKills_ = events.bountyPaid.connect([this](const BountyPaid& paid) {
    if (paid.kill && (result_ == Result::Playing || playingOn_)) ++kills_;
  });
  falls_ = events.buildingDestroyed.connect([this](Entity& building) { buildingFell(building); });
  const ZoneRecord record = BattleRecords::load().find(scene().name());
  bestStars_ = record.stars;
  bestSeconds_ = record.seconds;
}

void BattleOutcome::buildingFell(Entity& building) {
  const bool counted = std::any_of(buildings_.begin(), buildings_.end(),
                                   [&](const Ref<Obstacle>& b) { return b && &b->entity() == &building; });
  if (!counted || (result_ != Result::Playing && !playingOn_)) return;
  // With 4 buildings the fourth fall ends the battle; with none, the test above has already
  // returned.
  if (++fallen_ >= static_cast<int>(buildings_.size())) end(Result::Defeat);
}

void BattleOutcome::onDestroy() {
  // Leaving the endless mode while playing on: the time held so far still counts.
  if (playingOn_) keepRecord();
}

int BattleOutcome::standing() const {
  return static_cast<int>(std::count_if(buildings_.begin(), buildings_.end(),
                                        [](const Ref<Obstacle>& b) { return b && b->obstacleHp >= 0.0f; }));
}

int BattleOutcome::starsFor(int standing, int atStart) {
  if (standing >= atStart) return 3;
  // Doubling avoids integer division: of 5 buildings, 3 standing gives 6 >= 5 and two stars, while
  // 2 gives 4 and one star.
  return 2 * standing >= atStart ? 2 : 1;
}

void BattleOutcome::Victory() {
  // Repeated calls do nothing, so the reward is paid once.
  if (result_ == Result::Playing) end(Result::Victory);
}

void BattleOutcome::end(Result result) {
  // Read before the branch clears playingOn_, since the event below depends on it.
  const bool heldPastVictory = playingOn_;
  if (playingOn_) {
    // The endless mode held past its victory until this fall: the victory and its stars stand.
    playingOn_ = false;
    defeatSecond_ = static_cast<int>(Timebar::Currentduration);
  } else {
    result_ = result;
    stars_ = result == Result::Victory ? starsFor(standing(), static_cast<int>(buildings_.size())) : 0;
    if (result == Result::Defeat) defeatSecond_ = static_cast<int>(Timebar::Currentduration);
    if (result == Result::Victory) Ledger::earn(LedgerReason::ZoneReward, Money{stars_ * kCompletionCoinsPerStar, 0});
  }
  if (speed) speed->Freeze();
  // Runs after stars_ is set, as it compares them with the saved best.
  keepRecord();
  if (result_ == Result::Defeat || heldPastVictory)
    BattleEvents::of(scene()).battleEnded.raise(result_ == Result::Defeat ? BattleResult::Defeat : BattleResult::Victory);
  if (results_) results_->setActive(true);
}

void BattleOutcome::PlayOn() {
  // After a fall in the continued battle result_ is still Victory, so defeatSecond_ is what stops
  // a second PlayOn.
  if (!endless || result_ != Result::Victory || playingOn_ || defeatSecond_ >= 0) return;
  playingOn_ = true;
  if (results_) results_->setActive(false);
  // The clock would show its victory object again every second: it has no victory left to show.
  if (clock) clock->finish胜利 = Ref<Entity>();
  if (speed) speed->Thaw();
  BattleEvents::of(scene()).battleResumed.raise();
}

void BattleOutcome::keepRecord() {
  BattleRecords records = BattleRecords::load();
  ZoneRecord& record = records.of(scene().name());
  const int held = static_cast<int>(Timebar::Currentduration);
  // Nothing is written unless a figure improves. Stars and seconds improve separately: against a
  // best of 2 stars and 400 s, an endless run with 1 star and 420 s keeps the 2 and stores 420.
  if (stars_ <= record.stars && (!endless || held <= record.seconds)) return;
  record.stars = std::max(record.stars, stars_);
  if (endless) record.seconds = std::max(record.seconds, held);
  bestStars_ = record.stars;
  bestSeconds_ = record.seconds;
  records.save();
}

int BattleOutcome::coinsGained() const { return WalletCounters::Currency - coinsAtStart_; }

int BattleOutcome::sapphiresGained() const { return WalletCounters::Currency蓝宝石 - sapphiresAtStart_; }

std::vector<std::pair<std::string, int>> BattleOutcome::itemsUsed() const {
  std::vector<std::pair<std::string, int>> used;
  if (!bar) return used;
  for (const auto& record : bar->goodsList) {
    if (!record) continue;
    const auto start = itemsAtStart_.find(record->name());
    // 5 at the start and 3 left gives 2 used; a kind absent at the start counts from 0, so it
    // never shows as used.
    const int n = (start == itemsAtStart_.end() ? 0 : start->second) - record->goodsValue;
    if (n > 0 && std::none_of(used.begin(), used.end(), [&](const auto& u) { return u.first == record->name(); }))
      used.emplace_back(record->name(), n);
  }
  return used;
}

}  // namespace zd
