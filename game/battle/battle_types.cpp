#include "game/battle/battle_types.h"

#include "engine/core/type_registry.h"
#include "game/battle/battle_initializer.h"
#include "game/battle/item_bar.h"
#include "game/battle/item_slot.h"

namespace zd {

void registerGameBattleTypes() {
  auto& registry = TypeRegistry::instance();
  registry.component<Goods>("Goods")
      .method("StartIgrow", &Goods::StartIgrow)
      .method("SortGoods", &Goods::SortGoods)
      .method("RePrefad", &Goods::RePrefad);
  registry.component<ActivateTtem>("ActivateTtem")
      .method("ActivateTtems", &ActivateTtem::ActivateTtems)
      .method("ReGoodsPrefad", &ActivateTtem::ReGoodsPrefad)
      .method("TextUpdate", &ActivateTtem::TextUpdate);
  registry.component<InitializeGame>("InitializeGame").order(InitializeGame::kExecutionOrder);
}

}  // namespace zd
