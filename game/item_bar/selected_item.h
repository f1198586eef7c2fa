#pragma once
// SelectedItem: what the item bar sets on the placement component when a slot is selected, the
// current record and its slot's count text. The placement component (PlayerAttacks) derives from
// it and lists these two fields first among its own.

#include <memory>

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "game/item_bar/player_goods.h"

namespace zd {

class SelectedItem : public Component {
 public:
  std::shared_ptr<PlayerGoods> playerGoods;  // the current item; none until a slot is selected
  Ref<Text> playergoodsValuetext;            // the count text of the current item's slot
};

}  // namespace zd
