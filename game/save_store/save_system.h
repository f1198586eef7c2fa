#pragma once
// SaveSystem: the save store, one per scene that keeps progress. At its creation (onCreate, before
// any first frame of the scene) it loads the wallet (through the Ledger), the
// inventory, the settings with the daily reset of the advertisement counter, the opened zones
// and, where `chest` is set, the chest countdown. Whenever the application is paused or resumed (onPause) it writes the
// settings, the chosen items and the inventory, and in the lobby "大厅" also the clock and the chest.
//
// Every load of a missing file creates it by one atomic write of the whole record held in memory,
// so a run killed at any moment never leaves an empty or partial file (the chest file is created
// empty, in the same way, and stays so until its first save). A file that exists but yields no
// record is moved aside with one log line and the load goes on as if it were missing (an empty
// chest file is not damaged).

#include <optional>

#include "engine/core/component.h"
#include "game/item_bar/chosen_items_store.h"
#include "game/persistence/allocation.h"
#include "game/persistence/chest_countdown.h"
#include "game/persistence/goods_class_s.h"
#include "game/persistence/system_time.h"
#include "game/persistence/zone_progress.h"

namespace zd {

class Goods;
class 货币;

class SaveSystem : public Component, public ChosenItemsStore {
 public:
  Ref<货币> Get;                 // the scene's wallet; no operation of the store uses it
  GoodsClassS goods;             // the inventory; the scene's record until the file is read
  Ref<Goods> choicegoods;        // the item bar: the chosen items are its goodsList
  Ref<ChestCountdown> chest;     // the treasure chest, only in a scene that has one
  Allocation allocation{false};  // the settings; the scene's record until the file is read
  ZoneProgress zones;            // the zones opened: always the file's record (not content)

  void fields(FieldVisitor& v) override;
  void onCreate() override;            // the creation-time load
  void onPause(bool paused) override;  // the pause save, in both directions

  // Wallet: "\信息.json" holds 货币::Currency and 货币::Currency蓝宝石 (Ledger::save and load).
  void SaveSystemMoney();
  void LoadFromMoney();
  // Inventory: "\物品信息.json" holds `goods`.
  void SaveGoods();
  void LiadGoods();
  // Chosen items: "\选择物品信息.json" holds the names and counts of the bar's records, in order.
  void ChoiceGoods() override;
  // A new record read from the file (the store keeps no copy); none when the file did not exist,
  // which is then created holding the bar's current list.
  std::optional<GoodsClassS> LiadChoiceGoods();
  // Copies the bar's counts into every inventory entry of the same name, then SaveGoods().
  void SaveUpdateGoods();
  // Clock: "\时间信息.json" holds the local date and time of the last save.
  void Savedatetime();
  SystemTime Liaddatetime();
  // Chest: "\宝箱开启信息.json" holds chest->treasuretims. Both need `chest`.
  void SaveTreasuretims();
  void LiadTreasuretims();
  // Settings: "\配置信息.json" holds `allocation`.
  bool liadisAudio();  // the stored isaudio, leaving `allocation` as it is
  void SaveAllocation();
  void LiadAllocation();
  // The advertisement counter: `value`, or 10 on a new day, stored and saved with the settings.
  void SaveAdvertisementValue(int value);
  // Reads the settings and applies the daily reset.
  void LiadAdvertisementValue();
  // Opened zones: "\关卡信息.json" holds `zones`, loaded at creation.
  void SaveZones();
  void LiadZones();
  // Settings, clock, chest, chosen items and inventory; needs `chest`.
  void SaveInformation();

 private:
  void SaveisAudio();
  bool isNewDay();
};

}  // namespace zd
