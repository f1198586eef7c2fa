#pragma once
// BuyGoods: the purchase dialog of an owned item's tile. Buygooods opens it for a tile; the
// quantity slider's changes call BuyValuePrice, which shows the quantity and the total in coins;
// Confirm buys for coins (refused with "钱不够" when the coins are fewer than the total; an
// equal balance is enough and leaves 0); ChoosePrefab puts the item on the chosen-items bar (at most five, each once, else
// "满了"); RePrefad takes an item off the bar by name; BuyValueLess and BuyValueMore, the − and +
// beside the slider, change the quantity by one. The dialog shows one line of what the item
// does, and the total turns red while the coins do not reach it (following every change of the
// ledger). It catches pointer clicks on its own area so they do not reach what lies beneath the
// dialog. Hooks: onFirstFrame, onPointerClick.

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/runtime_state.h"
#include "engine/core/signal.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/economy/price_value.h"
#include "game/save_store/save_system.h"

namespace zd {

class BuyGoods : public Component {
 public:
  static constexpr std::size_t kMaxChosen = 5;  // items on the chosen-items bar

  Ref<SaveSystem> saveSystem;
  Ref<Slider> buyValue;        // the quantity slider, taken when the dialog opens
  Ref<PriceValue> pricegoods;  // the price tag of the tile being bought
  int buyValuePrice = 0;       // the total in coins last computed
  Ref<Entity> choose;          // carries the chosen-items bar (Goods)
  Ref<Entity> buyGoods;        // the tile being bought
  Ref<Text> nametext;
  Ref<Text> ValueText;
  Ref<Text> totalPriceText;
  Ref<Button> buttona;  // set in the scene; nothing reads it
  Ref<Text> summaryText;  // one line of what the item does

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
  void onPointerClick(const PointerEvent&) override {}

  void Buygooods(Entity* gamegoods);
  void BuyValuePrice();
  void Confirm();
  void ChoosePrefab();
  void RePrefad(const std::string& namegoods);
  void BuyValueLess();
  void BuyValueMore();

 private:
  // The slider value times the unit price in single precision, truncated toward zero.
  int total() const;
  bool isOpen(const char* operation) const;
  Goods* bar() const;
  // The total in red while the coins do not reach it, else in its authored colour.
  void showAffordable();
  void stepQuantity(float step, const char* operation);

  RuntimeState<std::optional<glm::vec4>> totalColour_;  // the total's authored colour
  Subscription walletChanges_;
};

}  // namespace zd
