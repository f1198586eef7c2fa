/*
 * Offers locked item tiles for sapphires. The first frame collects the hidden tiles in notgoods,
 * and Randomgoods fills the places of gamegoods with copies of the offer template, each pointing
 * back to its tile. Buygoods takes the payment, shows the tile, adds it to the inventory and the
 * lobby's owned list, then fills the places again. A ledger subscription keeps the price colours
 * in line with the balance.
 */
#include "game/economy/prop_purchase.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toast.h"
#include "game/economy/wallet.h"
#include "game/item_bar/item_bar.h"
#include "game/save_store/ledger.h"

namespace zd {

namespace {

// The Text under child `branch`'s child 0 of an offer, or null when the offer lacks it.
Text* offerText(Entity& offer, std::size_t branch) {
  Entity* holder = offer.transform().child(branch);
  Entity* label = holder ? holder->transform().child(0) : nullptr;
  return label ? label->getComponent<Text>() : nullptr;
}

}  // namespace

void PropPurchase::fields(FieldVisitor& v) {
  field(v, "saveSystem", saveSystem, kRequired);
  field(v, "lnitializeTheLobby", lnitializeTheLobby, kRequired);
  field(v, "goodsgameObject", goodsgameObject, kRequired);
  field(v, "notgoods", notgoods);
}

void PropPurchase::onFirstFrame() {
  // Lobby start-up has already shown the owned tiles, so one still inactive here is locked.
  if (lnitializeTheLobby)
    for (const Ref<PriceValue>& tile : lnitializeTheLobby->AllpriceValues)
      if (tile && !tile->entity().activeSelf()) notgoods.emplace_back(&tile->entity());
  Randomgoods();
  walletChanges_ = Ledger::connect([this](const LedgerChange&) { showAffordable(); });
}

void PropPurchase::showAffordable() {
  // The template supplies the normal colour, since an offer's own text may already be red.
  const Text* authored = goodsgameObject ? offerText(*goodsgameObject, 0) : nullptr;
  for (const Ref<Entity>& offer : gamegoods) {
    const PriceValue* price = offer ? offer->getComponent<PriceValue>() : nullptr;
    Text* text = offer ? offerText(*offer, 0) : nullptr;
    if (!price || !text || !authored) continue;
    text->color = 货币::Currency蓝宝石 < price->Currency蓝宝石 ? kUnaffordablePrice : authored->color;
  }
}

void PropPurchase::Randomgoods() {
  // Empty references must go first, because the tiles are dereferenced unchecked below.
  std::erase_if(notgoods, [](const Ref<Entity>& tile) { return !tile; });
  if (notgoods.empty()) return;
  // Offers follow the order of notgoods. With three places, five locked tiles give the first
  // three; two locked tiles fill two places and leave the third empty.
  if (notgoods.size() >= gamegoods.size()) {
    for (std::size_t i = 0; i < gamegoods.size(); ++i) {
      clearPlace(i);
      makeOffer(i, *notgoods[i]);
    }
    return;
  }
  for (std::size_t i = 0; i < gamegoods.size(); ++i) clearPlace(i);
  for (std::size_t i = 0; i < notgoods.size(); ++i) makeOffer(i, *notgoods[i]);
}

void PropPurchase::clearPlace(std::size_t place) {
  if (gamegoods[place]) scene().destroy(*gamegoods[place]);
  gamegoods[place].reset();
}

void PropPurchase::makeOffer(std::size_t place, Entity& tile) {
  if (!goodsgameObject) {
    Log::write("{0}: PropPurchase has no offer template", entity().path());
    return;
  }
  Entity& offer = scene().instantiate(*goodsgameObject, &entity());
  const PriceValue* tilePrice = tile.getComponent<PriceValue>();
  PriceValue* price = offer.getComponent<PriceValue>();
  if (Image* image = offer.getComponent<Image>(); image && tilePrice) image->sprite = tilePrice->icon();
  if (price) {
    price->Currency蓝宝石 = tilePrice ? tilePrice->Currency蓝宝石 : price->Currency蓝宝石;
    price->goods = &tile;
    if (Text* text = offerText(offer, 0)) text->text = std::to_string(price->Currency蓝宝石);
  }
  // Buygoods uses this name for the inventory entry, so it has to be the tile's own.
  offer.name = tile.name;
  if (Text* text = offerText(offer, 1)) text->text = tile.name;
  if (Text* text = offerText(offer, 2)) text->text = tilePrice ? tilePrice->summary() : std::string();
  gamegoods[place] = &offer;
  offer.setActive(true);
  if (auto* rect = offer.getComponent<RectTransform>()) rect->setLocalPosition({kPlaceX[place], kPlaceY, 0.0f});
  // Comes after the offer is stored in gamegoods, the list showAffordable walks; earlier, the new
  // price would miss its colour.
  showAffordable();
}

void PropPurchase::Buygoods(Entity* goods) {
  PriceValue* price = goods ? goods->getComponent<PriceValue>() : nullptr;
  if (!price || !price->goods || !saveSystem) {
    Log::write("PropPurchase.Buygoods: {0} is not an offer of this shop", goods ? goods->path() : "nothing");
    return;
  }
  // Paid before anything is unlocked, so a refusal leaves the offer and the tile as they were.
  if (!Ledger::spend(LedgerReason::Unlock, Money{0, price->Currency蓝宝石})) {
    Toasts::post("蓝宝石不够：解锁" + goods->name + "需要 " + std::to_string(price->Currency蓝宝石));
    return;
  }

  Entity& tile = *price->goods;
  tile.setActive(true);
  std::erase_if(notgoods, [&](const Ref<Entity>& t) { return t.get() == &tile; });
  // Unlocking grants no units: the count starts at 0 and BuyGoods raises it. The owned list gains
  // the tile below, which keeps the two lists matched.
  saveSystem->goods.goodsList.emplace_back(goods->name, 0);
  if (lnitializeTheLobby)
    if (PriceValue* tilePrice = tile.getComponent<PriceValue>())
      lnitializeTheLobby->priceValues.emplace_back(tilePrice);
  saveSystem->SaveGoods();
  Toasts::post("已解锁 " + goods->name);
  scene().destroy(*goods);
  // Empties the sold offer's place, so clearPlace finds nothing there to destroy a second time.
  for (Ref<Entity>& place : gamegoods)
    if (place.get() == goods) place.reset();
  Randomgoods();
}

}  // namespace zd
