/*
 * Enters the economy components in the type registry under text names, and with them the methods
 * that can be reached by name. These strings stand apart from the C++ identifiers: renaming a
 * method in code leaves its registered name as it was, and whatever uses the name depends on the
 * string. A type with no method in its entry is registered by name alone.
 */
#include "game/economy/economy_types.h"

#include "engine/core/type_registry.h"
#include "game/economy/balance_label.h"
#include "game/economy/battle_entry.h"
#include "game/economy/bounty.h"
#include "game/economy/buy_goods.h"
#include "game/economy/camera_view.h"
#include "game/economy/lobby_initialisation.h"
#include "game/economy/lobby_panels.h"
#include "game/economy/main_audio.h"
#include "game/economy/price_value.h"
#include "game/economy/prop_purchase.h"
#include "game/economy/scene_switch.h"
#include "game/economy/wallet.h"
#include "game/economy/wealth_rank.h"
#include "game/economy/zone_unlock.h"

namespace zd {

void registerGameEconomyTypes() {
  // Held by reference, so the entries land in the shared registry and not in a copy.
  auto& registry = TypeRegistry::instance();
  registry.component<货币>("货币");
  registry.component<MoneyEmeny>("MoneyEmeny");
  registry.component<BalanceGame>("BalanceGame");
  // The lobby, its shop and settings.
  registry.component<PriceValue>("PriceValue");
  // The order of -10 matters to the shop: PropPurchase reads AllpriceValues at its first frame and
  // takes tiles still hidden as locked, so the lobby must have filled the list and shown the owned
  // tiles by then.
  registry.component<LnitializeTheLobby>("LnitializeTheLobby")
      .order(LnitializeTheLobby::kOrder)
      .method("InitializeProps", &LnitializeTheLobby::InitializeProps);
  registry.component<Initial关卡>("Initial关卡").method("Up关卡", &Initial关卡::Up关卡);
  registry.component<BattleEntry>("BattleEntry")
      .method("Enter", &BattleEntry::Enter)
      .method("StartGame", &BattleEntry::StartGame);
  registry.component<PropPurchase>("PropPurchase")
      .method("Randomgoods", &PropPurchase::Randomgoods)
      .method("Buygoods", &PropPurchase::Buygoods);
  // BuyValuePrice is listed beside the button actions because the slider's change calls it.
  registry.component<BuyGoods>("BuyGoods")
      .method("Buygooods", &BuyGoods::Buygooods)
      .method("BuyValuePrice", &BuyGoods::BuyValuePrice)
      .method("Confirm", &BuyGoods::Confirm)
      .method("ChoosePrefab", &BuyGoods::ChoosePrefab)
      .method("RePrefad", &BuyGoods::RePrefad)
      .method("BuyValueLess", &BuyGoods::BuyValueLess)
      .method("BuyValueMore", &BuyGoods::BuyValueMore);
  registry.component<财富段位>("财富段位").method("初始财富字", &财富段位::初始财富字);
  registry.component<switchScene>("switchScene")
      .method("OnA区", &switchScene::OnA区)
      .method("OnB区", &switchScene::OnB区)
      .method("OnC区", &switchScene::OnC区)
      .method("OnS区", &switchScene::OnS区)
      .method("OnClickasd", &switchScene::OnClickasd)
      .method("Hall", &switchScene::Hall)
      .method("On训练场", &switchScene::On训练场)
      .method("Restart", &switchScene::Restart);
  registry.component<Switch大厅>("Switch大厅")
      .method("OnSwitch大厅s关", &Switch大厅::OnSwitch大厅s关)
      .method("OnSwitch大厅s开", &Switch大厅::OnSwitch大厅s开);
  registry.component<MainAudio>("MainAudio").method("Is开启MainAudio", &MainAudio::Is开启MainAudio);
  registry.component<Cameraview>("Cameraview").method("Updateview", &Cameraview::Updateview);
}

}  // namespace zd
