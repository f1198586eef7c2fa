#include "game/field/battle_initializer.h"

#include "game/item_bar/item_bar.h"

namespace zd {

void InitializeGame::onFirstFrame() {
  if (!saveSystem) return;
  saveSystem->LiadAllocation();
  const std::optional<GoodsClassS> chosen = saveSystem->LiadChoiceGoods();
  if (!chosen) return;  // the file has just been created: the bar stays empty
  Goods* bar = saveSystem->choicegoods.get();
  if (!bar) return;
  // Every template record of the entry's name is filled and appended, not only the first.
  for (const GoodsClass& entry : chosen->goodsList) {
    for (const auto& record : playerGoods) {
      if (!record || record->name() != entry.goodsName) continue;
      record->goodsValue = entry.goodsValue;
      bar->goodsList.push_back(record);
    }
  }
  bar->StartIgrow();
}

}  // namespace zd
