#pragma once
// PriceValue: the price tag on one item tile of the lobby's item panel, and on each shop offer.
// The shop reads the prices; lobby start-up and purchases write the owned count. No hooks.
//
// A tile's object name is the item's name and must equal the name of its `goods` template.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/entity.h"

namespace zd {

// The colour of a shop price the player cannot pay.
inline constexpr glm::vec4 kUnaffordablePrice{1.0f, 0.36f, 0.31f, 1.0f};

class PriceValue : public Component {
 public:
  int Currency蓝宝石 = 10;  // sapphires to unlock the item in the shop
  int currency = 10;        // coins for one unit
  Ref<Entity> goods;        // tile: the item's battle template; offer: the tile it unlocks
  int Value = 0;            // units owned, shown on the tile

  void fields(FieldVisitor& v) override;

  // The sprite of the Image on the tile's own object ("" without one).
  std::string icon() const;
  // Writes `Value` in decimal into the first Text on or under the tile.
  void showValue() const;
  // The name of `goods`, "" while it is unset.
  std::string goodsName() const { return goods ? goods->name : std::string(); }
  // On a tile: one line of what the item does, from its battle template's prop ("" without one).
  std::string summary() const;
};

}  // namespace zd
