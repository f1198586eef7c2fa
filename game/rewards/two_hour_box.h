#pragma once
// Twohourbox: the timed reward box. It pays random coins for the chest's claim, and coins and
// sapphires for a watched advertisement, into the wallet's counters, and shows each amount on
// its pop-up (a child shown by activation; the pop-up's own effect hides it). Hooks: onFirstFrame.

#include "engine/core/component.h"

namespace zd {

class Twohourbox : public Component {
 public:
  static constexpr const char* kMoneyPopup = "获取money特效";
  static constexpr const char* kSapphirePopup = "获取蓝宝石特效";

  Ref<Entity> textmoney;   // the coin pop-up, a direct child named kMoneyPopup, with a Text
  Ref<Entity> text蓝宝石;  // the sapphire pop-up, a direct child named kSapphirePopup, with a Text

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;

  // The chest's pay-out: 1 to 2000 coins, shown on the coin pop-up.
  void Twohuorbox();
  // The advertisement's pay-out: 200 to 2000 coins, then 1 to 3 sapphires, on both pop-ups.
  void AdvertisementBox();
};

}  // namespace zd
