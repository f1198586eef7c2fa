#pragma once
// 货币: the wallet display. The coins and sapphires themselves are the static counters
// (WalletCounters) that every component reads as 货币::Currency and 货币::Currency蓝宝石 and
// that only the ledger (game/save_store/ledger.h) changes and saves. A wallet component shows
// both amounts as ":" followed by the number, plays its object's sound when they change (per
// frame) and counts the coins gained in this scene. Hooks: onFirstFrame, onFrame.

#include "engine/core/component.h"
#include "engine/core/runtime_state.h"
#include "engine/ui/text.h"
#include "game/save_store/wallet_counters.h"

namespace zd {

class 货币 : public Component, public WalletCounters {
 public:
  Ref<Text> text蓝宝石;  // shows the sapphires

  // What the display has shown, from its first frame on.
  struct Shown {
    int currency蓝宝石 = 0;   // the sapphire amount last shown
    int 存储币 = 0;           // the coin amount last shown
    Ref<Text> text币;         // shows the coins: the Text on the wallet's own object
    int currncy当局的币 = 0;  // net change of the coins seen since the first frame
  };
  RuntimeState<Shown> shown;

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
  void onFrame() override;

 private:
  void showSapphires();
  void playSound();
};

}  // namespace zd
