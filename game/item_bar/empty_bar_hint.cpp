/*
 * Checks the bar's slot references each frame and touches the hint only when its state must
 * change.
 */
#include "game/item_bar/empty_bar_hint.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "game/item_bar/item_bar.h"

namespace zd {

void EmptyBarHint::onFrame() {
  const auto* bar = entity().getComponent<Goods>();
  if (!hint || !bar) return;
  // True for an empty list as well as for one with only unset references.
  const bool empty = std::none_of(bar->goods.begin(), bar->goods.end(), [](const Ref<Entity>& slot) { return bool(slot); });
  if (hint->activeSelf() != empty) hint->setActive(empty);
}

}  // namespace zd
