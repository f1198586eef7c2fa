#pragma once
// Goods: the item bar, a row of slots, one per record of goodsList. In the lobby it is the panel
// of chosen items (filled by the lobby start-up, changed by the shop); in a battle it is the bar
// from which the player picks the item to drop, and at its first frame it selects its first
// slot. Slots and records are matched by name only: a slot bears its record's template name.
//
// The slot template `uigoods` has on its root an Image (the icon), a RectTransform and a slot
// controller (ActivateTtem); child 0 holds the count text (the first Text of the slot) and
// child 1 is the selection marker, hidden in the template.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "game/item_bar/player_goods.h"
#include "game/item_bar/selected_item.h"

namespace zd {

class Goods : public Component {
 public:
  static constexpr float kFirstSlotX = 35.0f;  // anchored x of the first slot
  static constexpr float kSlotStep = 65.0f;    // anchored x between slots

  std::vector<Ref<Entity>> goods;                       // the slot objects, in display order
  std::vector<std::shared_ptr<PlayerGoods>> goodsList;  // the records on the bar
  Ref<SelectedItem> attacks;                            // the placement component (battle only)
  Ref<Entity> uigoods;                                  // the slot template
  Ref<Entity> go;                                       // the marker shown now, or none
  float posx = 0.0f;                                    // the layout cursor

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;  // the preselection (battle scenes only)

  // Shows `slot`'s marker (hiding the current one) and makes its item the placement's current one.
  void select(Entity& slot);
  // Picks made so far, the first slot's preselection included.
  int selections() const { return selections_; }
  // A slot's count text: the first Text on it or below it, inactive ones included.
  static Text* countTextOf(Entity& slot);

  // One slot for each record of goodsList; slots already there stay.
  void StartIgrow();
  // One slot for a record the caller has already appended to goodsList.
  void Igrow(const std::shared_ptr<PlayerGoods>& playerGoods);
  // Takes the slot `namegoods` and the first record of its name off the bar; the caller
  // destroys the slot.
  void RePrefad(Entity* namegoods);
  // Lays the slots out left to right from x = 35, 65 apart.
  void SortGoods();
  // Sets the count of every record named `namegoods` and the text of every slot of that name.
  void TextGoods(const std::string& namegoods, int goodsValue);
  // Makes the first record named `name` the placement component's current item.
  void GetGoodss(const std::string& name, Text* text);
  // The first record named `name`, or none.
  const PlayerGoods* recordOf(const std::string& name);

 private:
  void makeSlot(const PlayerGoods& record);
  std::vector<std::shared_ptr<PlayerGoods>>::iterator findRecord(const std::string& name);

  int selections_ = 0;
};

}  // namespace zd
