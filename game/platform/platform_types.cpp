/*
 * Registers the sign-in component under its name, with its login and play-time set-up steps
 * callable by name.
 */
#include "game/platform/platform_types.h"

#include "engine/core/type_registry.h"
#include "game/platform/platform_init.h"

namespace zd {

void registerGamePlatformTypes() {
  TypeRegistry::instance()
      .component<Platform初始化>("Platform初始化")
      .method("SDK登录初始化", &Platform初始化::startLogin)
      .method("SDK防沉迷初始化检测", &Platform初始化::SDK防沉迷初始化检测);
}

}  // namespace zd
