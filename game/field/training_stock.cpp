/*
 * Detaches the bar from the save store, then fills it from the stock if it has no records.
 */
#include "game/field/training_stock.h"

#include "game/item_bar/item_bar.h"

namespace zd {

void TrainingStock::fields(FieldVisitor& v) {
  field(v, "saveSystem", saveSystem, kRequired);
  field(v, "items", items, kRequired);
  field(v, "stock", stock);
}

void TrainingStock::onFirstFrame() {
  if (!saveSystem) return;
  Goods* bar = saveSystem->choicegoods.get();
  // Cleared before the emptiness check, so a filled bar is detached too.
  saveSystem->choicegoods = {};  // the store writes no bar of this battle
  if (!bar || !bar->goodsList.empty() || !items) return;
  for (const GoodsClass& entry : stock.goodsList) {
    for (const auto& record : items->playerGoods) {
      if (!record || record->name() != entry.goodsName) continue;
      // The bar receives the same shared record, so this count is the one it shows.
      record->goodsValue = entry.goodsValue;
      bar->goodsList.push_back(record);
    }
  }
  bar->StartIgrow();
}

}  // namespace zd
