#include "game/item_bar/item_slot.h"

#include <string>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"

namespace zd {

void ActivateTtem::onFirstFrame() { goods = entity().getComponentInParent<Goods>(); }

void ActivateTtem::ActivateTtems() {
  if (!goods) return;
  if (goods->go) goods->go->setActive(false);
  const auto& children = entity().transform().children();
  goods->go = children.size() > 1 ? children[1] : nullptr;
  if (goods->go) goods->go->setActive(true);
  goods->GetGoodss(entity().name, entity().getComponentInChildren<Text>(true));
}

void ActivateTtem::ReGoodsPrefad() {
  saveSystem.assignFromEntity(scene().find(kSaveStoreName));
  if (goods) goods->RePrefad(&entity());
  if (auto* store = static_cast<Component*>(saveSystem.object())) store->call("ChoiceGoods");
  scene().destroy(entity());
}

void ActivateTtem::TextUpdate() {
  if (!goods) return;
  Text* text = entity().getComponentInChildren<Text>(true);
  if (!text) return;
  for (const auto& record : goods->goodsList)
    if (record && record->name() == entity().name) text->text = std::to_string(record->goodsValue);
}

}  // namespace zd
