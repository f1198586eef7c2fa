/*
 * Enters the item bar's components into the type registry under string names. The bar and its slot
 * controller also list methods there, while the two hint components need none, as their work is
 * done in onFrame.
 */
#include "game/item_bar/item_bar_types.h"

#include "engine/core/type_registry.h"
#include "game/item_bar/empty_bar_hint.h"
#include "game/item_bar/item_bar.h"
#include "game/item_bar/item_slot.h"
#include "game/item_bar/selected_item.h"
#include "game/item_bar/used_up_slots.h"

namespace zd {

void registerGameItemBarTypes() {
  auto& registry = TypeRegistry::instance();
  // Igrow, TextGoods and select are not listed, so they are reached from C++ only.
  registry.component<Goods>("Goods")
      .method("StartIgrow", &Goods::StartIgrow)
      .method("SortGoods", &Goods::SortGoods)
      .method("RePrefad", &Goods::RePrefad);
  registry.component<ActivateTtem>("ActivateTtem")
      .method("ActivateTtems", &ActivateTtem::ActivateTtems)
      .method("ReGoodsPrefad", &ActivateTtem::ReGoodsPrefad)
      .method("TextUpdate", &ActivateTtem::TextUpdate);
  registry.component<EmptyBarHint>("EmptyBarHint");
  registry.component<UsedUpSlots>("UsedUpSlots");
  registry.refTarget<SelectedItem>();  // the bar's `attacks`: the placement component seen as its base
}

}  // namespace zd
