#pragma once
// Test helpers for the save store, the wallet and the item bar: a pinned local clock, the save
// files by literal, and scenes built in code with a store, a bar and its slot template.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/storage.h"
#include "engine/engine_types.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/economy/economy_types.h"
#include "game/economy/wallet.h"
#include "game/field/field_types.h"
#include "game/item_bar/item_bar.h"
#include "game/item_bar/item_bar_types.h"
#include "game/item_bar/item_slot.h"
#include "game/persistence/local_clock.h"
#include "game/persistence/persistence_types.h"
#include "game/persistence/save_file.h"
#include "game/save_store/save_store_types.h"
#include "game/save_store/save_system.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {

inline std::optional<std::string> saveText(std::string_view literal) {
  return Storage::readText(SaveFile::path(literal));
}
inline void writeSave(std::string_view literal, const std::string& text) {
  Storage::writeText(SaveFile::path(literal), text);
}
inline bool saveExists(std::string_view literal) { return Storage::exists(SaveFile::path(literal)); }

// The files a damaged save file was moved to: siblings named "<file>.damaged-<timestamp>".
inline std::vector<std::string> movedAside(std::string_view literal) {
  namespace fs = std::filesystem;
  const fs::path file = SaveFile::path(literal);
  const std::string prefix = file.filename().string() + ".damaged-";
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(file.parent_path()))
    if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path().string());
  return out;
}

inline std::shared_ptr<PlayerGoods> record(Entity& itemTemplate, int count, std::string icon = "") {
  auto r = std::make_shared<PlayerGoods>();
  r->goods = &itemTemplate;
  r->image = std::move(icon);
  r->goodsValue = count;
  return r;
}

class GameSceneTest : public SceneTest {
 protected:
  GameSceneTest() {
    registerEngineTypes();
    registerGamePersistenceTypes();
    registerGameItemBarTypes();
    registerGameSaveStoreTypes();
    registerGameEconomyTypes();
    registerGameFieldTypes();
    货币::Currency = 0;
    货币::Currency蓝宝石 = 0;
    pinClock(SystemTime(2026, 4, 20, 10, 0, 0));
  }
  ~GameSceneTest() override { LocalClock::set({}); }

  // The element at `path` in the running scene; a failure of the test when it is not there.
  Entity& at(const std::string& path) {
    Entity* e = scene().findPath(path);
    EXPECT_TRUE(e) << path;
    return *e;
  }
  // Whether the element at `path` is there and showing.
  bool shown(const std::string& path) {
    Entity* e = scene().findPath(path);
    return e && e->activeInHierarchy();
  }
  std::string textOf(const std::string& path) { return at(path).getComponent<Text>()->text; }

  void pinClock(SystemTime t) {
    LocalClock::set([t] { return t; });
  }

  // An item template in the library, named after its item.
  Entity& itemTemplate(const std::string& name) { return library.createEntity(name); }

  // The slot template: icon and rectangle on the root, count text as child 0, hidden marker as
  // child 1.
  Entity& slotTemplate() {
    if (slot_) return *slot_;
    Entity& slot = library.createEntity("slot");
    slot.addComponent<Image>();
    slot.addComponent<RectTransform>();
    slot.addComponent<ActivateTtem>();
    library.createEntity("count", &slot).addComponent<Text>();
    library.createEntity("marker", &slot).setActive(false);
    slot_ = &slot;
    return slot;
  }

  // A bar in the scene with the given records (not yet shown as slots).
  Goods& makeBar(Scene& s, std::vector<std::shared_ptr<PlayerGoods>> records = {}) {
    Entity& e = s.createEntity("bar");
    e.setActive(false);
    Goods& bar = e.addComponent<Goods>();
    bar.uigoods = &slotTemplate();
    bar.goodsList = std::move(records);
    e.setActive(true);
    return bar;
  }

  // The store on an object named "信息存储"; `setup` runs before its creation-time load.
  SaveSystem& makeStore(Scene& s, const std::function<void(SaveSystem&)>& setup = {}) {
    Entity& e = s.createEntity("信息存储");
    e.setActive(false);
    SaveSystem& store = e.addComponent<SaveSystem>();
    if (setup) setup(store);
    e.setActive(true);
    return store;
  }

  Scene library{"templates"};

 private:
  Entity* slot_ = nullptr;
};

}  // namespace zd::test
