/*
 * Copies progress between a scene's components and the JSON save files, one file per kind of
 * record. The usual load reads the record or, when there is none, writes the one held in memory.
 * onCreate() runs the loads in turn, while onPause() and SaveInformation() gather what the item
 * bar, the chest and the settings hold and write it out. The stored clock drives the daily
 * advertisement reset, which compares it with the current date.
 */
#include "game/save_store/save_system.h"

#include <tuple>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/storage.h"
#include "engine/ui/toggle.h"
#include "game/item_bar/item_bar.h"
#include "game/persistence/local_clock.h"
#include "game/persistence/save_file.h"
#include "game/save_store/ledger.h"

namespace zd {

namespace {

constexpr const char* kLobby = "大厅";
constexpr const char* kSoundToggle = "音效";
constexpr int kDailyAdvertisements = 10;

}  // namespace

void SaveSystem::fields(FieldVisitor& v) {
  field(v, "Get", Get);
  field(v, "goods", goods);
  field(v, "choicegoods", choicegoods);
  field(v, "chest", chest);
  field(v, "allocation", allocation);
}

// The settings come in through the advertisement load, which reads the whole record and not just
// the counter.
void SaveSystem::onCreate() {
  LoadFromMoney();
  LiadGoods();
  LiadAdvertisementValue();
  LiadZones();
  if (chest) LiadTreasuretims();
}

void SaveSystem::onPause(bool /*paused*/) {
  SaveAllocation();
  ChoiceGoods();
  SaveUpdateGoods();
  // Only the lobby moves the stored clock on here, so pausing in a battle leaves the date that the
  // daily reset is measured from.
  if (scene().name() == kLobby) {
    Savedatetime();
    SaveTreasuretims();
  }
}

// ---- wallet ----

void SaveSystem::SaveSystemMoney() { Ledger::save(); }

void SaveSystem::LoadFromMoney() { Ledger::load(); }

// ---- inventory and chosen items ----

void SaveSystem::SaveGoods() { SaveFile::write(SaveFile::path(SaveFile::k物品信息), goods); }

void SaveSystem::LiadGoods() {
  const std::string path = SaveFile::path(SaveFile::k物品信息);
  if (auto record = SaveFile::read<GoodsClassS>(path)) {
    goods = std::move(*record);
    return;
  }
  SaveGoods();
}

void SaveSystem::ChoiceGoods() {
  // A scene without a bar has no chosen items; writing an empty list would lose the saved ones.
  if (!choicegoods) return;
  GoodsClassS chosen;
  // Empty slots are dropped, while an item whose count is 0 keeps its entry.
  for (const auto& item : choicegoods->goodsList)
    if (item) chosen.goodsList.emplace_back(item->name(), item->goodsValue);
  SaveFile::write(SaveFile::path(SaveFile::k选择物品信息), chosen);
}

std::optional<GoodsClassS> SaveSystem::LiadChoiceGoods() {
  const std::string path = SaveFile::path(SaveFile::k选择物品信息);
  if (auto record = SaveFile::read<GoodsClassS>(path)) return record;
  ChoiceGoods();
  return std::nullopt;
}

void SaveSystem::SaveUpdateGoods() {
  if (choicegoods) {
    for (const auto& item : choicegoods->goodsList) {
      if (!item) continue;
      const std::string name = item->name();
      // The loop does not stop at the first match, so entries that share a name get the same
      // count; inventory items not on the bar keep theirs.
      for (GoodsClass& entry : goods.goodsList)
        if (entry.goodsName == name) entry.goodsValue = item->goodsValue;
    }
  }
  SaveGoods();
}

// ---- clock ----

void SaveSystem::Savedatetime() {
  SystemTime now = LocalClock::now();
  SaveFile::write(SaveFile::path(SaveFile::k时间信息), now);
}

SystemTime SaveSystem::Liaddatetime() {
  const std::string path = SaveFile::path(SaveFile::k时间信息);
  if (auto record = SaveFile::read<SystemTime>(path)) return *record;
  // With no stored clock the present one is saved and returned, so isNewDay() finds the same date
  // and a first run gets no reset.
  Savedatetime();
  return LocalClock::now();
}

bool SaveSystem::isNewDay() {
  // Calendar dates, year included, so the turn of the year is a new day too. The stored clock is
  // not rewritten here: it changes only through Savedatetime().
  const SystemTime stored = Liaddatetime();
  const SystemTime now = LocalClock::now();
  // Tuples compare from the left, so (2024, 1, 1) is later than (2023, 12, 31). The test is
  // strict: a clock set back to an earlier date is no new day.
  return std::tie(now.n, now.y, now.r) > std::tie(stored.n, stored.y, stored.r);
}

// ---- chest ----

void SaveSystem::SaveTreasuretims() {
  if (!chest) {
    Log::write("SaveSystem: scene {0} has no chest to save", scene().name());
    return;
  }
  SaveFile::write(SaveFile::path(SaveFile::k宝箱开启信息), chest->treasuretims);
}

void SaveSystem::LiadTreasuretims() {
  if (!chest) {
    Log::write("SaveSystem: scene {0} has no chest to load", scene().name());
    return;
  }
  const std::string path = SaveFile::path(SaveFile::k宝箱开启信息);
  // The chest file stays empty until the countdown is first saved: that is not damage.
  if (!SaveFile::isEmpty(path)) {
    if (auto record = SaveFile::read<Treasuretims>(path)) {
      chest->treasuretims = *record;
      return;
    }
    // Puts an empty file back after a record that could not be read, so the next load takes it for
    // a countdown never saved.
    Storage::createEmpty(path);
  }
  chest->treasuretims = Treasuretims(0, 0, Treasuretims::kReady);
}

// ---- opened zones ----

void SaveSystem::SaveZones() { SaveFile::write(SaveFile::path(SaveFile::k关卡信息), zones); }

void SaveSystem::LiadZones() {
  const std::string path = SaveFile::path(SaveFile::k关卡信息);
  if (auto record = SaveFile::read<ZoneProgress>(path)) {
    zones = *record;
    return;
  }
  // Falls back to the default progress and not to what `zones` held, unlike the inventory and the
  // settings, which keep the value in memory.
  zones = ZoneProgress{};
  SaveZones();
}

// ---- settings ----

void SaveSystem::SaveisAudio() {
  Entity* sound = scene().find(kSoundToggle);
  Toggle* toggle = sound ? sound->getComponent<Toggle>() : nullptr;
  if (!toggle) {
    Log::write("SaveSystem: no active object {0} with a toggle", kSoundToggle);
    return;
  }
  allocation.isaudio = toggle->isOn();
  SaveAllocation();
}

bool SaveSystem::liadisAudio() {
  const std::string path = SaveFile::path(SaveFile::k配置信息);
  if (auto record = SaveFile::read<Allocation>(path)) return record->isaudio;
  SaveisAudio();
  return false;
}

void SaveSystem::SaveAllocation() { SaveFile::write(SaveFile::path(SaveFile::k配置信息), allocation); }

void SaveSystem::LiadAllocation() {
  const std::string path = SaveFile::path(SaveFile::k配置信息);
  if (auto record = SaveFile::read<Allocation>(path)) {
    allocation = *record;
    return;
  }
  SaveAllocation();
}

void SaveSystem::SaveAdvertisementValue(int value) {
  // The caller's value gives way on a new day: 3 is stored as 10.
  if (isNewDay()) value = kDailyAdvertisements;
  allocation.advertisementValue = value;
  SaveAllocation();
}

void SaveSystem::LiadAdvertisementValue() {
  // A missing file is written once on either path: by the branch below on the same day, or by the
  // reset on a new one. The reset must follow the read, which replaces the whole of `allocation`.
  const bool newDay = isNewDay();
  const std::string path = SaveFile::path(SaveFile::k配置信息);
  if (auto record = SaveFile::read<Allocation>(path)) {
    allocation = *record;
  } else if (!newDay) {
    SaveAllocation();
  }
  if (newDay) {
    allocation.advertisementValue = kDailyAdvertisements;
    SaveAllocation();
  }
}

void SaveSystem::SaveInformation() {
  SaveAllocation();
  Savedatetime();
  SaveTreasuretims();
  ChoiceGoods();
  SaveUpdateGoods();
}

}  // namespace zd
