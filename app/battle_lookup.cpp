#include "app/battle_lookup.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/item_bar/item_bar.h"

namespace zd {

Goods* battleBar(Scene& scene) {
  for (Entity* root : scene.roots())
    for (Goods* bar : root->getComponentsInChildren<Goods>(true))
      if (bar->attacks) return bar;
  return nullptr;
}

Entity* dropControl(Scene& scene) {
  for (Entity* root : scene.roots())
    for (Button* button : root->getComponentsInChildren<Button>())
      for (const UiBinding& b : button->onClick)
        if (b.component == "PlayerAttacks" && b.method == "Attack") return &button->entity();
  return nullptr;
}

}  // namespace zd
