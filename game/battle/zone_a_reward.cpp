/*
 * Pays coins for the health a house has left, after a short countdown, and lets a watched video
 * raise the multiplier. The first frame takes the health and start multiplier or skips straight to
 * finish; the countdown then pays and hides the object. A video's report can arrive on either side
 * of the payout, so the `paid` and `raised` flags decide what a raise still owes and keep it to
 * one.
 */
#include "game/battle/zone_a_reward.h"

#include <string>

#include "engine/core/entity.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/toast.h"
#include "game/field/obstacle.h"
#include "game/rewards/rewarded_ads.h"
#include "game/save_store/ledger.h"
#include "game/save_store/save_system.h"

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

namespace {

constexpr const char* kZoneA = "A区";
constexpr const char* kStoreName = "信息存储";  // the store's object in every battle

// A victory in zone A opens S区 for good.
void recordZoneAWon(Scene& scene) {
  Entity* storeEntity = scene.find(kStoreName);
  SaveSystem* store = storeEntity ? storeEntity->getComponent<SaveSystem>() : nullptr;
  // A zone already open needs no second write.
  if (!store || store->zones.S区) return;
  store->zones.S区 = true;
  store->SaveZones();
}

}  // namespace

void A区_奖励::onFirstFrame() {
  // Comes before the house check, so the victory is recorded even when no reward is paid.
  if (scene().name() == kZoneA) recordZoneAWon(scene());
  Entity* house = scene().find(kHouseName);
  const Obstacle* building = house ? house->getComponent<Obstacle>() : nullptr;
  if (!building || building->obstacleHp < 0.0f) {
    finish();  // the house is gone or falling, or the zone has none: nothing is paid
    return;
  }
  // Health is copied once; later changes to the house do not alter the payout.
  hp房子 = building->obstacleHp;
  if (hp房子text) hp房子text->text = "房子生命值:" + floatText(hp房子);
  BonusTimes = kStartBonus;
  showBonus();
}

void A区_奖励::countDown(float dt) {
  times -= dt;
  if (timesui) timesui->text = floatText(times);
  if (times > 0.0f) return;
  Ledger::earn(LedgerReason::ZoneReward, Money{payout(), 0});
  // Tells a later raise that the old amount is already booked. finish then hides the object, which
  // ends the countdown's frames.
  state->paid = true;
  finish();
}

// 12.345 health times 100 is 1234.5, which pays 1234.
int A区_奖励::payout() const { return static_cast<int>(hp房子 * static_cast<float>(BonusTimes)); }

void A区_奖励::AddBonusTimes(int value) {
  // Zero health also covers a skipped reward, whose health was not read; the one raise is not used
  // up then.
  if (state->raised || hp房子 <= 0.0f) return;
  state->raised = true;
  const int before = payout();
  // With a bound of 51 this adds 10 to 50.
  BonusTimes += Random::range(kLeastRaise, value);
  showBonus();
  if (auto* control = entity().getComponentInChildren<Button>()) control->entity().setActive(false);
  // Before the payout nothing is owed, as the countdown will use the new multiplier. After it, 50
  // health raised from 100 to 130 pays 6500 - 5000 = 1500.
  if (state->paid) Ledger::earn(LedgerReason::ZoneReward, Money{payout() - before, 0});
  Toasts::post("奖励倍数提高到 " + std::to_string(BonusTimes));
}

void A区_奖励::WatchBonusVideo(int value) {
  if (state->raised) return;
  // OnReward takes no argument, so the bound is kept here until the report comes.
  state->raiseBound = value;
  // One ad object is made and used again for later presses.
  if (!state->ads) state->ads = RewardedAds::open(Ref<Component>(this));
  RewardedAds::show(*state->ads);
}

void A区_奖励::OnReward() {
  if (state->raiseBound > 0) AddBonusTimes(state->raiseBound);
}

void A区_奖励::finish() {
  if (game) game->setActive(true);
  entity().setActive(false);
}

void A区_奖励::showBonus() {
  if (BonusTimestext) BonusTimestext->text = "奖励倍数:" + std::to_string(BonusTimes);
}

}  // namespace zd
