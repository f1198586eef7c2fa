#pragma once
// 货币: the wallet. Its two static counters (WalletCounters) hold the coins and sapphires of the
// whole run; every component may read and change them, and the save store reloads them from the
// wallet file at each scene's creation. A wallet component is also a display: it shows both amounts as ":"
// followed by the number, plays its object's sound when they change (per frame), counts the
// coins gained in this scene, and on the object named "大厅金钱Text " (with the trailing space)
// writes the wallet file after every change. Hooks: onFirstFrame, onFrame.

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "game/save_store/save_system.h"
#include "game/save_store/wallet_counters.h"

namespace zd {

class 货币 : public Component, public WalletCounters {
 public:
  static constexpr const char* kSavingName = "大厅金钱Text ";

  Ref<Text> text蓝宝石;  // shows the sapphires

 private:
  int currency蓝宝石 = 0;  // the sapphire amount last shown
  int 存储币 = 0;          // the coin amount last shown
  Ref<Text> text币;        // shows the coins: the Text on the wallet's own object

 public:
  int currncy当局的币 = 0;  // net change of the coins seen since the first frame
  Ref<SaveSystem> saveSystem;

 private:
  bool update金钱 = false;  // this display saves the wallet

 public:
  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
  void onFrame() override;

 private:
  void showSapphires();
  void save();
  void playSound();
};

}  // namespace zd
