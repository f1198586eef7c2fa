#include "game/persistence/persistence_types.h"

#include "engine/core/type_registry.h"
#include "game/persistence/save_system.h"

namespace zd {

void registerGamePersistenceTypes() {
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
