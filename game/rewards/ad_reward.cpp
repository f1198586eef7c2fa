#include "game/rewards/ad_reward.h"

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/platform/java_bridge.h"
#include "engine/ui/button.h"
#include "engine/ui/toast.h"
#include "game/save_store/save_system.h"
#include "game/rewards/two_hour_box.h"

namespace zd {

namespace {

// An advertisement identifier from the settings file; an empty one is named in the log.
std::string adSetting(const char* key) {
  const std::string value = Settings::getString(key, "");
  if (value.empty()) Log::write("广告奖励: the setting {0} is empty", key);
  return value;
}
}  // namespace

void 广告奖励::fields(FieldVisitor& v) {
  field(v, "playbtn", playbtn, kRequired);
  field(v, "twohourbox", twohourbox, kRequired);
  field(v, "saveSystem", saveSystem, kRequired);
}

int 广告奖励::advertisementsLeft() const { return saveSystem ? saveSystem->allocation.advertisementValue : 0; }

void 广告奖励::hideButton() {
  if (playbtn) playbtn->entity().setActive(false);
}

void 广告奖励::onFirstFrame() {
  if (advertisementsLeft() < 1) {
    hideButton();  // the Java class is not touched
    return;
  }
  ao = std::make_shared<JavaObject>(kJavaClass, Ref<Component>(this));
  ao->call("Init", adSetting("adChannel"), adSetting("adAppId"));
  if (!playbtn) return;
  UiBinding click;
  click.target = &entity();
  click.component = kTypeName;
  click.method = "Show";
  playbtn->onClick.push_back(click);
}

void 广告奖励::Show() {
  if (ao) ao->call("Show", adSetting("adPlacementId"));
}

void 广告奖励::OnReward() {
  if (advertisementsLeft() < 1) {
    hideButton();  // nothing is paid
    return;
  }
  saveSystem->allocation.advertisementValue -= 1;
  if (twohourbox) twohourbox->AdvertisementBox();
  if (advertisementsLeft() < 1) {
    // The last one of the day: the button goes now, so no video is watched for nothing.
    hideButton();
    Toasts::post("今天的视频奖励已领完，明天再来");
  }
}

}  // namespace zd
