/*
 * Copies the layout once, so later changes to the source do not follow; with either reference
 * unset nothing happens.
 */
#include "game/monsters/monster_ui_attributes.h"

namespace zd {

void 怪物ui属性::onCreate() {
  if (!rectTransform || !a) return;
  rectTransform->rotation = a->rotation;
  rectTransform->anchoredPosition = a->anchoredPosition;
  rectTransform->setSize(a->size());
  rectTransform->pivot = a->pivot;
  rectTransform->scale = a->scale;
}

}  // namespace zd
