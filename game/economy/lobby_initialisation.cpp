#include "game/economy/lobby_initialisation.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/item_bar/item_bar.h"

namespace zd {

void LnitializeTheLobby::fields(FieldVisitor& v) {
  field(v, "saveSystem", saveSystem, kRequired);
  field(v, "goods道具ui", goods道具ui, kRequired);
  field(v, "priceValues", priceValues);
  field(v, "AllpriceValues", AllpriceValues);
}

void LnitializeTheLobby::onFirstFrame() {
  if (!saveSystem) {
    Log::write("{0}: LnitializeTheLobby has no save store; the lobby is not set up", entity().path());
    return;
  }
  AllpriceValues.clear();
  if (goods道具ui)
    for (PriceValue* tile : goods道具ui->getComponentsInChildren<PriceValue>(true)) AllpriceValues.emplace_back(tile);
  InitializeMygoods();
  Time::setScale(1.0f);
  Readingitems();
  ChoiceGoodsUpdate();
  saveSystem->LiadAllocation();
}

void LnitializeTheLobby::InitializeMygoods() {
  // No early exit: an inventory naming an item twice lists its tile twice. A starter tile that
  // the scene lists already is not listed again once the inventory holds it: a second listing
  // would keep the counts from meeting (nothing shown, nothing saved) and give each chosen item
  // one more slot on every visit.
  const std::vector<Ref<PriceValue>> starters = priceValues;
  for (const Ref<PriceValue>& tile : AllpriceValues) {
    if (!tile) continue;
    const bool starter = std::find(starters.begin(), starters.end(), tile) != starters.end();
    for (const GoodsClass& entry : saveSystem->goods.goodsList) {
      if (entry.goodsName == tile->goodsName()) {
        tile->entity().setActive(true);
        if (!starter) priceValues.push_back(tile);
      }
    }
  }
}

bool LnitializeTheLobby::ownsTileNamed(const std::string& name) const {
  return std::any_of(priceValues.begin(), priceValues.end(),
                     [&](const Ref<PriceValue>& t) { return t && t->entity().name == name; });
}

void LnitializeTheLobby::Readingitems() {
  std::vector<GoodsClass>& inventory = saveSystem->goods.goodsList;
  const std::size_t n = priceValues.size();
  const std::size_t m = inventory.size();
  if (n == m) {
    InitializeProps();
    saveSystem->SaveGoods();
    return;
  }
  if (n > m) {
    for (std::size_t k = 0; k < priceValues.size(); ++k) {
      const Ref<PriceValue> tile = priceValues[k];
      if (!tile) continue;
      const std::string& name = tile->entity().name;
      const bool listed =
          std::any_of(inventory.begin(), inventory.end(), [&](const GoodsClass& e) { return e.goodsName == name; });
      if (listed) continue;
      inventory.emplace_back(name, tile->Value);
      InitializeProps();
      Readingitems();
    }
    return;
  }
  // The index goes on from the removed entry's place, as each inner call has already
  // brought the rest into line when the counts met.
  for (std::size_t i = 0; i < inventory.size(); ++i) {
    if (ownsTileNamed(inventory[i].goodsName)) continue;
    inventory.erase(inventory.begin() + static_cast<std::ptrdiff_t>(i));
    InitializeProps();
    Readingitems();
  }
}

void LnitializeTheLobby::InitializeProps() {
  for (const Ref<PriceValue>& tile : priceValues) {
    if (!tile) continue;
    for (const GoodsClass& entry : saveSystem->goods.goodsList) {
      if (entry.goodsName != tile->entity().name) continue;
      tile->Value = entry.goodsValue;
      tile->showValue();
    }
  }
}

void LnitializeTheLobby::ChoiceGoodsUpdate() {
  Goods* bar = saveSystem->choicegoods.get();
  // None when the file did not exist: it now holds the bar's scene list, which stays as it is.
  // A chosen item without an owned tile gets no slot.
  if (const std::optional<GoodsClassS> chosen = saveSystem->LiadChoiceGoods(); chosen && bar) {
    for (const GoodsClass& entry : chosen->goodsList) {
      for (const Ref<PriceValue>& tile : priceValues) {
        if (!tile || tile->goodsName() != entry.goodsName) continue;
        auto record = std::make_shared<PlayerGoods>();
        record->goods = tile->goods;
        record->image = tile->icon();
        record->goodsValue = entry.goodsValue;
        bar->goodsList.push_back(std::move(record));
      }
    }
  }
  if (bar) bar->StartIgrow();
}

}  // namespace zd
