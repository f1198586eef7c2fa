#include "game/rewards/rewarded_ads.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace zd::RewardedAds {

namespace {

// An advertisement identifier from the settings file; an empty one is named in the log.
std::string adSetting(const char* key) {
  const std::string value = Settings::getString(key, "");
  if (value.empty()) Log::write("广告奖励: the setting {0} is empty", key);
  return value;
}

}  // namespace

std::shared_ptr<JavaObject> open(Ref<Component> listener) {
  auto ads = std::make_shared<JavaObject>(kJavaClass, std::move(listener));
  ads->call("Init", adSetting("adChannel"), adSetting("adAppId"));
  return ads;
}

void show(JavaObject& ads) { ads.call("Show", adSetting("adPlacementId")); }

}  // namespace zd::RewardedAds
