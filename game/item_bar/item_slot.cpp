/*
 * Lets a slot act on its bar: each action uses the slot's own name or object to find what belongs
 * to it. Without a bar, selecting and refreshing do nothing.
 */
#include "game/item_bar/item_slot.h"

#include <string>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/toasts.h"
#include "engine/ui/text.h"
#include "game/item_bar/chosen_items_store.h"

namespace zd {

void ActivateTtem::onFirstFrame() { goods = entity().getComponentInParent<Goods>(); }

void ActivateTtem::ActivateTtems() {
  if (!goods) return;
  goods->select(entity());
  // Looked up after the selection, so a used-up item is still selected and the notice comes on
  // top.
  const PlayerGoods* record = goods->recordOf(entity().name);
  if (record && record->goodsValue < 1) Toasts::post(record->usedUpNotice());
}

void ActivateTtem::ReGoodsPrefad() {
  saveSystem.assignFromEntity(scene().find(kSaveStoreName));
  // Must come before the save, which writes the bar's current records; otherwise the removed item
  // would be saved again.
  if (goods) goods->RePrefad(&entity());
  if (auto* store = dynamic_cast<ChosenItemsStore*>(saveSystem.object())) store->ChoiceGoods();
  scene().destroy(entity());
}

void ActivateTtem::TextUpdate() {
  if (!goods) return;
  Text* text = Goods::countTextOf(entity());
  if (!text) return;
  for (const auto& record : goods->goodsList)
    if (record && record->name() == entity().name) text->text = std::to_string(record->goodsValue);
}

}  // namespace zd
