#pragma once
// ActivateTtem: the controller on each slot of the item bar. Its controls select the slot (battle),
// remove it (lobby) and refresh its count text. The bar is found among the slot's ancestors (the
// slot included) at its first frame. Hook: onFirstFrame.
//
// The save store stands above the bar (it saves the bar's records), so a removal reaches it
// through the bar's own ChosenItemsStore, which the store implements, not by its header.

#include "engine/core/component.h"
#include "game/item_bar/item_bar.h"

namespace zd {

class SaveSystem;

class ActivateTtem : public Component {
 public:
  static constexpr const char* kSaveStoreName = "信息存储";

  Ref<Goods> goods;            // the bar
  Ref<SaveSystem> saveSystem;  // looked up when the slot is removed

  void fields(FieldVisitor& v) override {
    field(v, "goods", goods);
    field(v, "saveSystem", saveSystem);
  }
  void onFirstFrame() override;

  // Shows this slot's marker (hiding the bar's current one) and selects its item; the player is
  // told when none of it is left.
  void ActivateTtems();
  // Takes this slot and its record off the bar, saves the chosen items and destroys the slot.
  void ReGoodsPrefad();
  // Shows the count of this slot's item.
  void TextUpdate();
};

}  // namespace zd
