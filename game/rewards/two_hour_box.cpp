/*
 * Rolls random amounts, credits them through the Ledger and then shows them. Both payouts keep
 * that order, and the pop-ups they use are child objects looked up by name on the first frame.
 */
#include "game/rewards/two_hour_box.h"

#include <string>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "engine/ui/toast.h"
#include "game/save_store/ledger.h"

namespace zd {

namespace {
Entity* directChild(const Entity& parent, std::string_view name) {
  // Grandchildren are not searched, and of two children with the same name the first wins.
  for (Entity* c : parent.transform().children())
    if (c->name == name) return c;
  return nullptr;
}

// Both ends included.
int between(int min, int max) { return Random::range(min, max + 1); }

// Shows ":" and the amount on a pop-up and activates it. A missing pop-up only loses the
// display: the amount has been paid already.
void popUp(const Ref<Entity>& popup, int amount) {
  if (!popup) return;
  if (Text* text = popup->getComponentInChildren<Text>(true)) text->text = ":" + std::to_string(amount);
  popup->setActive(true);
}
}  // namespace

void Twohourbox::fields(FieldVisitor& v) {
  field(v, "textmoney", textmoney);
  field(v, "text蓝宝石", text蓝宝石);
}

void Twohourbox::onFirstFrame() {
  // The lookup replaces whatever the fields held before; a missing child leaves null, which
  // popUp() skips.
  textmoney = directChild(entity(), kMoneyPopup);
  text蓝宝石 = directChild(entity(), kSapphirePopup);
  if (!textmoney || !text蓝宝石) Log::write("Twohourbox: {0} lacks a pop-up child", entity().path());
}

// The chest calls this after saving its new countdown, so the claim is already on record when the
// coins are paid.
void Twohourbox::Twohuorbox() {
  const int amount = between(1, 2000);
  Ledger::earn(LedgerReason::Chest, Money{amount, 0});
  popUp(textmoney, amount);
  Toasts::post("获得 " + std::to_string(amount) + " 金币");
}

void Twohourbox::AdvertisementBox() {
  // Each roll is kept in a local so that ledger, pop-up and toast agree on the amount.
  const int coins = between(200, 2000);
  const int sapphires = between(1, 3);
  Ledger::earn(LedgerReason::Video, Money{coins, sapphires});
  popUp(textmoney, coins);
  popUp(text蓝宝石, sapphires);
  Toasts::post("获得 " + std::to_string(coins) + " 金币和 " + std::to_string(sapphires) + " 蓝宝石");
}

}  // namespace zd
