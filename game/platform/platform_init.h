#pragma once
// Platform初始化: the first scene's sign-in. At its first frame it initialises the account
// service, starts the login step and initialises the play-time service; the play-time
// service's answers are logged, and code 500 (play allowed) loads the lobby "大厅".
// The client id comes from the setting "platformClientId". Hooks: onFirstFrame.

#include "engine/core/component.h"
#include "engine/platform/async.h"

namespace zd {

class Platform初始化 : public Component {
 public:
  void onFirstFrame() override;

  // The login step: signs in, then runs the profile step. Failures are logged, not retried.
  Task SDK登录初始化();
  // The profile step: starts the play-time service for the signed-in player.
  Task SDK防沉迷初始化();
  // Initialises the play-time service with the callback below.
  void SDK防沉迷初始化检测();
  // The play-time service's answer.
  void OnPlayTime(int code, const std::string& message);
  // SDK登录初始化 as a call by name (a call by name returns nothing).
  void startLogin() { SDK登录初始化(); }
};

}  // namespace zd
