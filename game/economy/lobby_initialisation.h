#pragma once
// LnitializeTheLobby: lobby start-up. At its first frame it finds every item tile of the panel,
// shows the tiles of the items the saved inventory names, brings the inventory into line with the
// owned tiles (appending the scene's starter tiles, dropping entries whose tile is gone), writes
// each owned count onto its tile and rebuilds the chosen-items bar from the chosen-items file.
// Runs before the shop's first frame (execution order kOrder). Hook: onFirstFrame.

#include <vector>

#include "engine/core/component.h"
#include "game/economy/price_value.h"
#include "game/save_store/save_system.h"

namespace zd {

class LnitializeTheLobby : public Component {
 public:
  static constexpr int kOrder = -10;

  Ref<SaveSystem> saveSystem;
  Ref<Entity> goods道具ui;                      // the item panel's root; every tile is on or under it
  std::vector<Ref<PriceValue>> priceValues;     // owned tiles: the scene's starters, then the inventory's
  std::vector<Ref<PriceValue>> AllpriceValues;  // every tile of the panel, filled at the first frame

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;

  // Writes the inventory counts onto the owned tiles.
  void InitializeProps();

 private:
  void InitializeMygoods();
  // Appends an entry for each owned tile the inventory lacks, or removes entries without a tile,
  // until the counts meet; the call in which they meet saves the inventory.
  void Readingitems();
  void ChoiceGoodsUpdate();
  bool ownsTileNamed(const std::string& name) const;
};

}  // namespace zd
