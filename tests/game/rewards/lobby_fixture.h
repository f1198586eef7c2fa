/*
 * Gives the reward tests a small lobby with a known clock and empty balances. The constructor
 * registers the component types and resets what outlives a test; buildLobby then creates the
 * canvas, the store, the box and the chest and links them by pointer. Activating the store's
 * entity is the last step and sets the loading off. A test therefore writes its save files first,
 * calls buildLobby next and runs frames after that.
 */
#pragma once
// A tiny lobby built in code: a canvas with the save store "信息存储", the treasure chest with its
// claim button, the timed box with its two pop-ups, and the clock pinned to a fixed moment.

#include <string>

#include "engine/core/entity.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/engine_types.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/economy/economy_types.h"
#include "game/economy/wallet.h"
#include "game/persistence/local_clock.h"
#include "game/persistence/persistence_types.h"
#include "game/persistence/save_file.h"
#include "game/item_bar/item_bar_types.h"
#include "game/save_store/save_store_types.h"
#include "game/save_store/save_system.h"
#include "game/rewards/rewards_types.h"
#include "game/rewards/treasure_chest.h"
#include "game/rewards/two_hour_box.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {

class LobbyTest : public SceneTest {
 protected:
  // The balances are static and would carry over from an earlier test. The clock function reads
  // `now` at each call, so a test that changes `now` moves the clock as well.
  LobbyTest() {
    registerEngineTypes();
    registerGamePersistenceTypes();
    registerGameItemBarTypes();
    registerGameSaveStoreTypes();
    registerGameEconomyTypes();
    registerGameRewardsTypes();
    货币::Currency = 0;
    货币::Currency蓝宝石 = 0;
    LocalClock::set([this] { return now; });
  }
  // The clock function holds a pointer to this fixture and has to be dropped before the fixture is
  // gone.
  ~LobbyTest() override { LocalClock::set({}); }

  // Builds the lobby; the store loads as its entity becomes active, after the chest is wired.
  void buildLobby() {
    Scene& s = newScene("大厅");
    canvas = &s.createEntity("Canvas");
    canvas->addComponent<Canvas>();
    Entity& storeEntity = s.createEntity("信息存储", canvas);
    storeEntity.setActive(false);
    store = &storeEntity.addComponent<SaveSystem>();
    store->allocation = Allocation(false);

    box = &addUi("宝箱奖励").addComponent<Twohourbox>();
    addPopup(box->entity(), Twohourbox::kMoneyPopup);
    addPopup(box->entity(), Twohourbox::kSapphirePopup);

    Entity& chestEntity = addUi("宝箱");
    chestEntity.addComponent<Text>().text = "宝箱";
    chest = &chestEntity.addComponent<TreasureChest>();
    chestButton = &addUi("领取按钮", &chestEntity).addComponent<Button>();
    chest->saveSystem = store;
    chest->button宝箱 = chestButton;
    chest->twohourbox = box;
    // The click is received by the chest's entity, not by the button's own one, and is found by
    // component and method name.
    bind(*chestButton, chestEntity, "TreasureChest", "OnSaveTreasuretims");
    store->chest = chest;
    storeEntity.setActive(true);
  }

  // A click binding, as content sets one.
  static void bind(Button& button, Entity& target, const std::string& component, const std::string& method) {
    // Component and method are plain strings, so renaming either one breaks the click without a
    // compile error.
    UiBinding b;
    b.target = &target;
    b.component = component;
    b.method = method;
    button.onClick.push_back(b);
  }
  // Without a parent the entity goes under `canvas`, which must have been created by then.
  Entity& addUi(const std::string& name, Entity* parent = nullptr) {
    Entity& e = scene().createEntity(name, parent ? parent : canvas);
    e.addComponent<RectTransform>();
    return e;
  }
  void addPopup(Entity& parent, const std::string& name) {
    Entity& e = addUi(name, &parent);
    e.setActive(false);
    e.addComponent<Text>();
  }
  // The result of find is dereferenced unchecked, so the name must be one that addPopup created
  // under the box. Hidden pop-ups are found too.
  Entity& popup(const char* name) { return *box->entity().find(name); }
  std::string popupText(const char* name) { return popup(name).getComponent<Text>()->text; }
  std::string chestText() { return chest->entity().getComponent<Text>()->text; }

  // Noon is the moment against which the expected countdowns of the chest tests are worked out.
  SystemTime now{2026, 6, 15, 12, 0, 0};
  Entity* canvas = nullptr;
  SaveSystem* store = nullptr;
  TreasureChest* chest = nullptr;
  Button* chestButton = nullptr;
  Twohourbox* box = nullptr;
};

}  // namespace zd::test
