#pragma once
// A lobby built in code: the save store and chosen-items bar, an item panel of tiles (hidden
// until owned, each with its battle template, icon and count text), the lobby start-up, the
// shop with its offer template and the purchase dialog with its quantity slider.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/slider.h"
#include "game/economy/buy_goods.h"
#include "game/economy/lobby_initialisation.h"
#include "game/economy/price_value.h"
#include "game/economy/prop_purchase.h"
#include "tests/game/persistence/save_fixture.h"

namespace zd::test {

struct TileSpec {
  std::string name;
  int sapphires = 10;  // unlock price
  int coins = 10;      // unit price
};

class LobbyTest : public GameSceneTest {
 protected:
  static constexpr const char* kLobby = "大厅";

  // The lobby scene with tiles named as given. `inventory` is the store's scene record (used when
  // no inventory file exists); `starters` are tile names listed in priceValues by the scene.
  void buildLobby(const std::vector<TileSpec>& tiles, std::vector<GoodsClass> inventory = {},
                  const std::vector<std::string>& starters = {}) {
    Scene& s = newScene(kLobby);
    bar = &makeBar(s);
    store = &makeStore(s, [&](SaveSystem& st) {
      st.goods.goodsList = std::move(inventory);
      st.choicegoods = bar;
    });
    panel = &s.createEntity("道具");
    for (const TileSpec& tile : tiles) addTile(tile);

    init = &s.createEntity("lobby").addComponent<LnitializeTheLobby>();
    init->saveSystem = store;
    init->goods道具ui = panel;
    for (const std::string& name : starters) init->priceValues.emplace_back(tile(name));

    Entity& shopEntity = s.createEntity("商店");
    shopEntity.addComponent<RectTransform>();
    shop = &shopEntity.addComponent<PropPurchase>();
    shop->saveSystem = store;
    shop->lnitializeTheLobby = init;
    shop->goodsgameObject = &offerTemplate();

    Entity& dialogEntity = s.createEntity("购买");
    dialog = &dialogEntity.addComponent<BuyGoods>();
    slider = &s.createEntity("数量", &dialogEntity).addComponent<Slider>();
    slider->maxValue = 100.0f;
    dialog->saveSystem = store;
    dialog->choose = &bar->entity();
    dialog->nametext = &s.createEntity("名字", &dialogEntity).addComponent<Text>();
    dialog->ValueText = &s.createEntity("数量文字", &dialogEntity).addComponent<Text>();
    dialog->totalPriceText = &s.createEntity("价格文字", &dialogEntity).addComponent<Text>();
  }

  PriceValue* tile(const std::string& name) const {
    Entity* e = panel->find(name);
    return e ? e->getComponent<PriceValue>() : nullptr;
  }
  std::string tileText(const std::string& name) const {
    return tile(name)->entity().getComponentInChildren<Text>(true)->text;
  }

  // Names of the offers at places 0, 1, 2 ("" for an empty place).
  std::vector<std::string> offerNames() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < 3; ++i) out.push_back(shop->offerAt(i) ? shop->offerAt(i)->name : "");
    return out;
  }
  std::vector<std::string> barNames() const {
    std::vector<std::string> out;
    for (const auto& r : bar->goodsList) out.push_back(r->name());
    return out;
  }
  // Opens the dialog for an owned tile and sets the quantity.
  void openDialog(const std::string& name, float quantity) {
    dialog->Buygooods(&tile(name)->entity());
    slider->setValue(quantity);
    dialog->BuyValuePrice();
  }

  SaveSystem* store = nullptr;
  Goods* bar = nullptr;
  Entity* panel = nullptr;
  LnitializeTheLobby* init = nullptr;
  PropPurchase* shop = nullptr;
  BuyGoods* dialog = nullptr;
  Slider* slider = nullptr;

 private:
  void addTile(const TileSpec& tile) {
    Entity& t = scene().createEntity(tile.name, panel);
    t.setActive(false);
    PriceValue& price = t.addComponent<PriceValue>();
    price.Currency蓝宝石 = tile.sapphires;
    price.currency = tile.coins;
    price.goods = &itemTemplate(tile.name);
    t.addComponent<Image>().sprite = "icon-" + tile.name;
    scene().createEntity("count", &t).addComponent<Text>().text = "-";
  }

  // Image, PriceValue and rectangle on the root; price text at child 0/0, name text at child 1/0.
  Entity& offerTemplate() {
    Entity& offer = library.createEntity("offer");
    offer.addComponent<Image>();
    offer.addComponent<PriceValue>();
    offer.addComponent<RectTransform>();
    for (const char* branch : {"price", "name"})
      library.createEntity("text", &library.createEntity(branch, &offer)).addComponent<Text>();
    return offer;
  }
};

}  // namespace zd::test
