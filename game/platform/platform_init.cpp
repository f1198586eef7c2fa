#include "game/platform/platform_init.h"

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/settings.h"
#include "engine/platform/account_service.h"

namespace zd {

namespace {
constexpr int kLoginCancelled = 80002;
constexpr int kPlayAllowed = 500;

std::string clientId() {
  const std::string id = Settings::getString("platformClientId", "");
  if (id.empty()) Log::write("platform: the setting platformClientId is empty");
  return id;
}

const char* playTimeLine(int code) {
  switch (code) {
    case kPlayAllowed:
      return "500";
    case 1000:
      return "用户登出";
    case 1001:
      return "切换账号";
    case 1030:
      return "用户当前无法进行游戏";
    case 1050:
      return "时长限制";
    case 9002:
      return "实名过程中点击了关闭实名窗";
    default:
      return nullptr;
  }
}
}  // namespace

void Platform初始化::onFirstFrame() {
  Platform::account().init(clientId());
  SDK登录初始化();
  SDK防沉迷初始化检测();
}

Task Platform初始化::SDK登录初始化() {
  try {
    // The token stays with the platform; the game needs only the fact of the sign-in.
    co_await Platform::account().login().boundTo(*this);
  } catch (const PlatformError& e) {
    Log::write("encounter exception:{0} message:{1}", e.code(), e.message());
    if (e.code() == kLoginCancelled) Log::write("登录取消");
    co_return;
  } catch (const std::exception&) {
    co_return;  // any other failure ends the flow quietly
  }
  SDK防沉迷初始化();
}

Task Platform初始化::SDK防沉迷初始化() {
  // A fetch failure is not the game's to handle: it leaves the task and the engine logs it.
  const auto profile = co_await Platform::account().fetchProfile().boundTo(*this);
  if (profile) Platform::playTime().start(profile->openId, true);
}

void Platform初始化::SDK防沉迷初始化检测() {
  const std::string id = clientId();
  Ref<Platform初始化> self(this);
  // One callback for the service's whole life; it does nothing once this component is gone.
  Platform::playTime().init(PlayTimeConfig{id, false}, [self](int code, const std::string& message) {
    if (self) self->OnPlayTime(code, message);
  });
  Platform::playTime().setGlobalGameId(id);
}

void Platform初始化::OnPlayTime(int code, const std::string& message) {
  if (const char* line = playTimeLine(code)) Log::write(line);
  if (code == kPlayAllowed && scene().manager()) scene().manager()->load("大厅");
  Log::write("code: {0} error Message: {1}", code, message);
}

}  // namespace zd
