/*
 * Keeps the slot objects and the shared item records of one bar in step. Slots are made from
 * records by makeSlot(), which also lays out the row, and selection passes a slot's record and
 * count text on to the placement component. Because the link between the two lists is the name, a
 * slot's name must stay equal to its record's.
 */
#include "game/item_bar/item_bar.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace zd {

namespace {

constexpr const char* kLobby = "大厅";

// Child 0 holds the count text, child 1 the selection marker.
Entity* markerOf(Entity& slot) {
  const auto& children = slot.transform().children();
  return children.size() > 1 ? children[1] : nullptr;
}

}  // namespace

Text* Goods::countTextOf(Entity& slot) { return slot.getComponentInChildren<Text>(true); }

void Goods::fields(FieldVisitor& v) {
  field(v, "goods", goods);
  field(v, "goodsList", goodsList);
  field(v, "attacks", attacks);
  field(v, "uigoods", uigoods);
  field(v, "go", go);
  field(v, "posx", posx);
}

void Goods::onFirstFrame() {
  if (scene().name() == kLobby) return;
  // A marker already set is kept, so the preselection does not replace an earlier pick.
  if (go || goods.empty() || !goods.front()) return;
  select(*goods.front());
}

void Goods::select(Entity& slot) {
  ++selections_;
  // The old marker goes off before the new one goes on, so selecting the same slot twice leaves
  // its marker visible.
  if (go) go->setActive(false);
  go = markerOf(slot);
  if (go) go->setActive(true);
  GetGoodss(slot.name, countTextOf(slot));
}

void Goods::StartIgrow() {
  // A copy of the list: a slot's creation runs its components' hooks, which may change the bar.
  const std::vector<std::shared_ptr<PlayerGoods>> records = goodsList;
  for (const auto& record : records)
    if (record) makeSlot(*record);
}

void Goods::Igrow(const std::shared_ptr<PlayerGoods>& playerGoods) {
  if (playerGoods) makeSlot(*playerGoods);
}

void Goods::makeSlot(const PlayerGoods& record) {
  if (!uigoods) return;
  Entity& slot = scene().instantiate(*uigoods, &entity());
  // Listed before SortGoods() runs, so the new slot gets its place in the same pass.
  goods.emplace_back(&slot);
  if (auto* image = slot.getComponent<Image>()) image->sprite = record.image;
  SortGoods();
  // From here on the slot can be matched to its record.
  slot.name = record.name();
  if (Text* text = countTextOf(slot)) text->text = std::to_string(record.goodsValue);
}

void Goods::RePrefad(Entity* namegoods) {
  if (!namegoods) return;
  auto record = findRecord(namegoods->name);
  if (record == goodsList.end()) return;
  goodsList.erase(record);
  // Slots are compared by identity, unlike records, so another slot of the same name stays.
  std::erase_if(goods, [&](const Ref<Entity>& slot) { return slot.get() == namegoods; });
  SortGoods();
}

// Starts over from the first place on each call, so a removed slot leaves no gap: three slots
// stand at 35, 100 and 165, and after the second is removed the third moves to 100.
void Goods::SortGoods() {
  posx = kFirstSlotX;
  for (const Ref<Entity>& slot : goods) {
    if (!slot) continue;  // destroyed by someone else: it takes no place
    if (auto* rect = slot->getComponent<RectTransform>()) rect->anchoredPosition = {posx, 0.0f};
    posx += kSlotStep;
  }
}

// Records are reached through a slot of that name; if the bar has none, no count changes.
void Goods::TextGoods(const std::string& namegoods, int goodsValue) {
  for (const Ref<Entity>& slot : goods) {
    if (!slot || slot->name != namegoods) continue;
    for (const auto& record : goodsList)
      if (record && record->name() == namegoods) record->goodsValue = goodsValue;
    if (Text* text = countTextOf(*slot)) text->text = std::to_string(goodsValue);
  }
}

// Copies the shared pointer, not the record, so a drop lowers the count the bar reads. With an
// unknown name or no placement component, the current item stays.
void Goods::GetGoodss(const std::string& name, Text* text) {
  auto record = findRecord(name);
  if (record == goodsList.end() || !attacks) return;
  attacks->playerGoods = *record;
  attacks->playergoodsValuetext = text;
}

const PlayerGoods* Goods::recordOf(const std::string& name) {
  auto record = findRecord(name);
  return record == goodsList.end() ? nullptr : record->get();
}

std::vector<std::shared_ptr<PlayerGoods>>::iterator Goods::findRecord(const std::string& name) {
  return std::find_if(goodsList.begin(), goodsList.end(), [&](const auto& r) { return r && r->name() == name; });
}

}  // namespace zd
