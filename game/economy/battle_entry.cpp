/*
 * Gates entry to a battle on the chosen-items bar holding at least one record with a positive
 * count. A refusal in Enter starts a countdown, which onFrame runs down by unscaled time until it
 * hides the pointer. StartGame acts only for a player with an empty bar and no zone record, and
 * saves that record before it switches the scene.
 */
#include "game/economy/battle_entry.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/core/time.h"
#include "engine/core/toasts.h"
#include "game/persistence/battle_records.h"
#include "game/zones/zone_definition.h"

namespace zd {

void BattleEntry::fields(FieldVisitor& v) {
  field(v, "chosen", chosen, kRequired);
  field(v, "scenes", scenes, kRequired);
  field(v, "pointer", pointer);
  field(v, "endlessBest", endlessBest);
  field(v, "pointerSeconds", pointerSeconds);
}

void BattleEntry::onFirstFrame() {
  if (!endlessBest) return;
  const ZoneDefinition* endless = ZoneTable::of(scene()).endless();
  // A missing endless zone counts as 0 seconds, and 0 leaves the label empty instead of showing a
  // zero record.
  const int best = endless ? BattleRecords::load().find(endless->name).seconds : 0;
  endlessBest->text = best > 0 ? "最久坚持 " + std::to_string(best) + " 秒" : "";
}

void BattleEntry::onFrame() {
  if (pointerLeft_ <= 0.0f) return;
  pointerLeft_ -= Time::unscaledDelta();
  if (pointerLeft_ <= 0.0f && pointer) pointer->setActive(false);
}

bool BattleEntry::barHoldsAnything() const {
  return chosen && std::any_of(chosen->goodsList.begin(), chosen->goodsList.end(),
                               [](const auto& record) { return record && record->goodsValue > 0; });
}

void BattleEntry::Enter(const std::string& sceneName) {
  if (!barHoldsAnything()) {
    Toasts::post("出战道具是空的：先点「我的道具」里的道具，再点「带入战斗」");
    if (pointer) pointer->setActive(true);
    pointerLeft_ = pointerSeconds;
    return;
  }
  if (scenes) scenes->open(sceneName);
}

void BattleEntry::StartGame() {
  if (!scenes || barHoldsAnything()) return;
  BattleRecords records = BattleRecords::load();
  if (!records.zones.empty()) return;
  records.of(kGuideScene);
  records.save();
  scenes->open(kGuideScene);
}

}  // namespace zd
