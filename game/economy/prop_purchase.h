#pragma once
// PropPurchase: the shop's offers. At its first frame (after lobby start-up has shown the owned
// tiles) it lists the tiles still hidden, the items not owned yet, and shows the first three of
// them as offers at three places in the shop object. Clicking an offer (Buygoods, bound in the
// offer template) unlocks its item for sapphires: the tile is shown among the owned items and
// the inventory gets an entry with count 0. Hook: onFirstFrame.
//
// Each offer also shows one line of what its item does, and its price turns red while the
// sapphires do not reach it (it follows every change of the ledger).
//
// The offer template `goodsgameObject` has an Image, a PriceValue and a RectTransform; its child
// 0 has a child 0 with the price Text, its child 1 a child 0 with the name Text, its child 2 a
// child 0 with the line Text.

#include <array>
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "game/economy/lobby_initialisation.h"

namespace zd {

class PropPurchase : public Component {
 public:
  static constexpr std::array<float, 3> kPlaceX{-350.0f, 0.0f, 350.0f};  // offer places, local x
  static constexpr float kPlaceY = 60.0f;

  Ref<SaveSystem> saveSystem;
  Ref<LnitializeTheLobby> lnitializeTheLobby;
  Ref<Entity> goodsgameObject;        // the offer template
  std::vector<Ref<Entity>> notgoods;  // tiles of items not owned yet, in the order found

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;

  // Shows the first entries of `notgoods` as offers; with none left it changes nothing.
  void Randomgoods();
  // The click on an offer: unlocks the offer's item when the sapphires reach its price.
  void Buygoods(Entity* goods);

  // The offer at place 0, 1 or 2, null when the place is empty.
  Entity* offerAt(std::size_t place) const { return gamegoods[place].get(); }

 private:
  void clearPlace(std::size_t place);
  void makeOffer(std::size_t place, Entity& tile);
  // Each offer's price in red while the sapphires do not reach it.
  void showAffordable();

  std::array<Ref<Entity>, 3> gamegoods;  // the shown offers, by place
  Subscription walletChanges_;
};

}  // namespace zd
