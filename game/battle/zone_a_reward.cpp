#include "game/battle/zone_a_reward.h"

#include <string>

#include "engine/core/entity.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/field/obstacle.h"
#include "game/save_store/ledger.h"

namespace zd {

void A区_奖励::fields(FieldVisitor& v) {
  field(v, "hp房子text", hp房子text);
  field(v, "BonusTimestext", BonusTimestext);
  field(v, "hp房子", hp房子);
  field(v, "BonusTimes", BonusTimes);
  field(v, "times", times);
  field(v, "game", game, kRequired);
  field(v, "timesui", timesui);
}

void A区_奖励::onFirstFrame() {
  Entity* house = scene().find(kHouseName);
  const Obstacle* building = house ? house->getComponent<Obstacle>() : nullptr;
  if (!building) {
    finish();  // the house is gone, or the zone has none: nothing is paid
    return;
  }
  hp房子 = building->obstacleHp;
  if (hp房子text) hp房子text->text = "房子生命值:" + floatText(hp房子);
  BonusTimes = kStartBonus;
  showBonus();
}

void A区_奖励::onFixedStep() {
  times -= Time::delta();
  if (timesui) timesui->text = floatText(times);
  if (times > 0.0f) return;
  Ledger::earn(LedgerReason::ZoneReward, Money{static_cast<int>(hp房子 * static_cast<float>(BonusTimes)), 0});
  finish();
}

void A区_奖励::AddBonusTimes(int value) {
  BonusTimes += Random::range(kLeastRaise, value);
  showBonus();
}

void A区_奖励::finish() {
  if (game) game->setActive(true);
  entity().setActive(false);
}

void A区_奖励::showBonus() {
  if (BonusTimestext) BonusTimestext->text = "奖励倍数:" + std::to_string(BonusTimes);
}

}  // namespace zd
