/*
 * Finds the parts of a battle by walking the scene's entity trees from its roots, taking the first
 * match in order. HeldBattle keeps the results between calls: update must run first, and searches
 * again only when the scene or the held parts no longer fit. The two button lookups hold nothing
 * and search at each call.
 */
#include "app/battle_lookup.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/field/obstacle.h"
#include "game/field/player_attacks.h"
#include "game/item_bar/item_bar.h"

namespace zd {

namespace {

// The first bar serving a placement in `e` or below it, depth first, inactive ones too. It
// allocates nothing: the autoplay player looks every frame outside a battle.
Goods* barIn(const Entity& e) {
  for (const auto& c : e.components())
    if (auto* bar = componentCast<Goods>(c.get()); bar && bar->attacks) return bar;
  for (Entity* child : e.transform().children())
    if (Goods* bar = barIn(*child)) return bar;
  return nullptr;
}

}  // namespace

Goods* battleBar(Scene& scene) {
  for (Entity* root : scene.roots())
    if (Goods* bar = barIn(*root)) return bar;
  return nullptr;
}

namespace {

// The first active button whose click calls `component`.`method`, or null.
Entity* buttonCalling(Scene& scene, std::string_view component, std::string_view method) {
  for (Entity* root : scene.roots())
    for (Button* button : root->getComponentsInChildren<Button>())
      for (const UiBinding& b : button->onClick)
        if (b.component == component && b.method == method) return &button->entity();
  return nullptr;
}

}  // namespace

Entity* dropControl(Scene& scene) { return buttonCalling(scene, "PlayerAttacks", "Attack"); }

Entity* playOnControl(Scene& scene) { return buttonCalling(scene, "BattleOutcome", "PlayOn"); }

bool HeldBattle::stillHolds() const {
  // The bar is not asked to be active: barIn also finds inactive ones, so such a demand would
  // bring a new search every frame while the bar is hidden.
  return placement_ && placement_->entity().activeInHierarchy() && bar_ && bar_->attacks;
}

void HeldBattle::update(Scene& scene) {
  if (&scene == scene_ && stillHolds()) return;
  scene_ = &scene;
  // The loop assigns only on a find, so without this a scene with no placement would keep the
  // previous one.
  placement_ = nullptr;
  for (Entity* root : scene.roots())
    if (auto* p = root->getComponentInChildren<PlayerAttacks>()) {
      placement_ = p;
      break;
    }
  bar_ = battleBar(scene);
  buildings_.clear();
  // Inactive buildings are held too, as buildings() tests activity at each call: one switched on
  // later then counts without a new search.
  for (Entity* root : scene.roots())
    for (Obstacle* b : root->getComponentsInChildren<Obstacle>(true)) buildings_.emplace_back(b);
}

PlayerAttacks* HeldBattle::placement() const { return placement_.get(); }
Goods* HeldBattle::bar() const { return bar_.get(); }

std::vector<const Obstacle*> HeldBattle::buildings() const {
  std::vector<const Obstacle*> out;
  for (const Ref<Obstacle>& b : buildings_)
    if (b && b->entity().activeInHierarchy()) out.push_back(b.get());
  return out;
}

}  // namespace zd
