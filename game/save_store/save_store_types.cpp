/*
 * Publishes the save store component to the TypeRegistry under string names, together with the
 * methods that can be looked up by name.
 */
#include "game/save_store/save_store_types.h"

#include "engine/core/type_registry.h"
#include "game/save_store/save_system.h"

namespace zd {

void registerGameSaveStoreTypes() {
  // The strings are independent of the C++ names, so renaming a method does not change its key.
  TypeRegistry::instance()
      .component<SaveSystem>("SaveSystem")
      .method("SaveInformation", &SaveSystem::SaveInformation)
      .method("SaveAdvertisementValue", &SaveSystem::SaveAdvertisementValue)
      .method("SaveSystemMoney", &SaveSystem::SaveSystemMoney)
      .method("SaveGoods", &SaveSystem::SaveGoods)
      .method("ChoiceGoods", &SaveSystem::ChoiceGoods)
      .method("SaveUpdateGoods", &SaveSystem::SaveUpdateGoods)
      .method("SaveAllocation", &SaveSystem::SaveAllocation)
      .method("LiadAllocation", &SaveSystem::LiadAllocation);
}

}  // namespace zd
