/*
 * Works out each frame which slots are used up, tints their icons and decides on the hint. Nothing
 * is remembered between frames, so a changed count shows at the next one.
 */
#include "game/item_bar/used_up_slots.h"

#include "engine/core/entity.h"
#include "engine/ui/image.h"
#include "game/item_bar/item_bar.h"

namespace zd {

namespace {

// The icon's tint of a slot whose item is there: the slot template's.
glm::vec4 templateColour(const Goods& bar) {
  // Without a template or its Image, the tint falls back to white.
  const Image* icon = bar.uigoods ? bar.uigoods->getComponent<Image>() : nullptr;
  return icon ? icon->color : glm::vec4(1.0f);
}

}  // namespace

void UsedUpSlots::onFrame() {
  auto* bar = entity().getComponent<Goods>();
  if (!bar) return;
  bool anySlot = false;
  bool allUsedUp = true;
  for (const Ref<Entity>& slot : bar->goods) {
    if (!slot) continue;
    anySlot = true;
    const PlayerGoods* record = bar->recordOf(slot->name);
    // A slot without a record counts as not used up and so keeps the hint hidden.
    const bool usedUp = record && record->goodsValue < 1;
    allUsedUp = allUsedUp && usedUp;
    if (auto* icon = slot->getComponent<Image>()) {
      const glm::vec4 tint = usedUp ? usedUpColor : templateColour(*bar);
      if (icon->color != tint) icon->color = tint;
    }
  }
  // allUsedUp starts out true, so an empty bar needs anySlot to keep the hint off. Counts 0 and 0
  // show it; 0 and 3 do not.
  const bool show = anySlot && allUsedUp;
  if (hint && hint->activeSelf() != show) hint->setActive(show);
}

}  // namespace zd
