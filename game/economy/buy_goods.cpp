/*
 * Runs the purchase dialog around the tile that Buygooods stores, with its price and the slider.
 * The quantity, total, buying and choosing steps all read that stored tile, and log and stop while
 * part of it is unset. Confirm takes the payment first, then carries the new count to the
 * inventory, the tile and the bar. Items are matched by object name throughout, so a tile, its
 * inventory entry and its bar slot have to share one name.
 */
#include "game/economy/buy_goods.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/toast.h"
#include "game/economy/wallet.h"
#include "game/item_bar/item_bar.h"
#include "game/save_store/ledger.h"

namespace zd {

namespace {

// General decimal form with at most 7 significant digits: 3 for 3.0, 2.5 for 2.5.
std::string quantityText(float q) {
  // The longest result for a finite float, such as -1.234567e-38, has 13 characters, so 32 bytes
  // leave room for the ending zero.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(q));
  return buffer;
}

}  // namespace

void BuyGoods::fields(FieldVisitor& v) {
  field(v, "saveSystem", saveSystem, kRequired);
  field(v, "buyValue", buyValue);
  field(v, "pricegoods", pricegoods);
  field(v, "buyValuePrice", buyValuePrice);
  field(v, "choose", choose, kRequired);
  field(v, "buyGoods", buyGoods);
  field(v, "nametext", nametext, kRequired);
  field(v, "ValueText", ValueText, kRequired);
  field(v, "totalPriceText", totalPriceText, kRequired);
  field(v, "buttona", buttona);
  field(v, "summaryText", summaryText);
}

void BuyGoods::onFirstFrame() {
  // A ledger change may come while no slider or price is set; showAffordable then returns at its
  // first check.
  walletChanges_ = Ledger::connect([this](const LedgerChange&) { showAffordable(); });
}

void BuyGoods::showAffordable() {
  if (!totalPriceText || !buyValue || !pricegoods) return;
  // Remembered once only: a later reading could find the red and keep it as the authored colour.
  if (!*totalColour_) *totalColour_ = totalPriceText->color;  // before it is ever changed
  totalPriceText->color = total() > 货币::Currency ? kUnaffordablePrice : **totalColour_;
}

void BuyGoods::BuyValueLess() { stepQuantity(-1.0f, "BuyValueLess"); }
void BuyGoods::BuyValueMore() { stepQuantity(1.0f, "BuyValueMore"); }

// The slider's own change calls BuyValuePrice, as a drag does.
void BuyGoods::stepQuantity(float step, const char* operation) {
  if (isOpen(operation)) buyValue->setValue(buyValue->value() + step);
}

void BuyGoods::Buygooods(Entity* gamegoods) {
  // Tested before any member changes, so a wrong object leaves the tile opened earlier in place.
  if (!gamegoods || !gamegoods->getComponent<PriceValue>()) {
    Log::write("BuyGoods.Buygooods: {0} is not an item tile", gamegoods ? gamegoods->path() : "nothing");
    return;
  }
  buyGoods = gamegoods;
  // The slider on the dialog's own object, or else the first one inside the dialog.
  buyValue = entity().getComponentInChildren<Slider>(true);
  pricegoods = gamegoods->getComponent<PriceValue>();
  if (nametext) nametext->text = gamegoods->name;
  if (summaryText) summaryText->text = pricegoods->summary();
  // Opening a tile does not move the slider, so no change of it would refresh the labels; without
  // this call they would show the previous tile's total.
  BuyValuePrice();
}

bool BuyGoods::isOpen(const char* operation) const {
  if (buyValue && pricegoods && buyGoods) return true;
  Log::write("BuyGoods.{0}: no item tile is open in {1}", operation, entity().path());
  return false;
}

// Reads the slider and price unchecked, so callers test them first. A value of 3 at 10 coins gives
// 30; 2.5 at 5 gives 12.5, cut to 12.
int BuyGoods::total() const { return static_cast<int>(buyValue->value() * static_cast<float>(pricegoods->currency)); }

Goods* BuyGoods::bar() const { return choose ? choose->getComponent<Goods>() : nullptr; }

void BuyGoods::BuyValuePrice() {
  if (!isOpen("BuyValuePrice")) return;
  if (ValueText) ValueText->text = "数量：" + quantityText(buyValue->value());
  buyValuePrice = total();
  if (totalPriceText) totalPriceText->text = "价格：" + std::to_string(buyValuePrice);
  showAffordable();
}

void BuyGoods::Confirm() {
  if (!isOpen("Confirm") || !saveSystem) return;
  // Worked out afresh from the slider, not read from buyValuePrice. The payment comes before the
  // stock is touched, so a refusal changes neither inventory nor tile.
  const int price = total();
  // A balance equal to the total is enough and leaves 0.
  if (!Ledger::spend(LedgerReason::Purchase, Money{price, 0})) {
    Log::write("钱不够");
    Toasts::post("金币不够：需要 " + std::to_string(price) + "，现有 " + std::to_string(货币::Currency));
    return;
  }
  const int added = static_cast<int>(buyValue->value());
  for (GoodsClass& entry : saveSystem->goods.goodsList) {
    if (entry.goodsName != buyGoods->name) continue;
    entry.goodsValue += added;
    // With 4 owned and 3 bought, the entry becomes 7 and the tile takes that 7, which showValue
    // and the bar use below.
    pricegoods->Value = entry.goodsValue;
    saveSystem->SaveGoods();
  }
  pricegoods->showValue();
  Toasts::post("购买成功：" + buyGoods->name + " ×" + std::to_string(added));
  // The bar is optional: without one the purchase stands and only this refresh is skipped.
  if (Goods* chosen = bar()) {
    chosen->SortGoods();
    chosen->TextGoods(buyGoods->name, pricegoods->Value);
  }
  saveSystem->ChoiceGoods();
}

void BuyGoods::ChoosePrefab() {
  Goods* chosen = bar();
  if (!isOpen("ChoosePrefab") || !chosen || !saveSystem) return;
  const std::string& name = buyGoods->name;
  const bool already = std::any_of(chosen->goodsList.begin(), chosen->goodsList.end(),
                                   [&](const std::shared_ptr<PlayerGoods>& r) { return r && r->name() == name; });
  // With five records a sixth is refused. The name test picks the message, so an item already on a
  // full bar is reported as present, not as lacking room.
  if (already || chosen->goodsList.size() >= kMaxChosen) {
    Log::write("满了");
    Toasts::post(already ? name + " 已在出战道具中" : "出战道具已满（最多" + std::to_string(kMaxChosen) + "个）");
    return;
  }
  auto record = std::make_shared<PlayerGoods>();
  record->goods = pricegoods->goods;
  record->image = pricegoods->icon();
  // The record copies the count of this moment; a later Confirm hands the bar the new one by name.
  record->goodsValue = pricegoods->Value;
  chosen->goodsList.push_back(record);
  chosen->Igrow(record);
  saveSystem->ChoiceGoods();
  Toasts::post(name + " 已带入战斗");
}

void BuyGoods::RePrefad(const std::string& namegoods) {
  Goods* chosen = bar();
  if (!chosen) return;
  auto record = std::find_if(chosen->goodsList.begin(), chosen->goodsList.end(),
                             [&](const std::shared_ptr<PlayerGoods>& r) { return r && r->name() == namegoods; });
  if (record == chosen->goodsList.end()) return;
  auto slot = std::find_if(chosen->goods.begin(), chosen->goods.end(),
                           [&](const Ref<Entity>& s) { return s && s->name == namegoods; });
  // A record without a slot has no object to destroy, so only the list entry goes and the bar is
  // sorted again.
  if (slot == chosen->goods.end()) {
    chosen->goodsList.erase(record);
    chosen->SortGoods();
    return;
  }
  // Taken while the iterator is still valid: the bar's RePrefad removes the slot from the list it
  // points into, and the object is still needed for destroy.
  Entity& slotEntity = **slot;
  chosen->RePrefad(&slotEntity);  // takes the record and the slot off, and lays out again
  scene().destroy(slotEntity);
}

}  // namespace zd
