#pragma once
// RewardedAds: the application's rewarded videos, the Java class "com.lantern.qvmo.ShowAds".
// open() makes the object for one listener and initialises it with the settings "adChannel" and
// "adAppId"; show() plays one video with "adPlacementId". The class calls "OnReward" by name on
// the listener when a video has been watched to its end, and nothing when it was closed early.

#include <memory>

#include "engine/core/component.h"
#include "engine/platform/java_bridge.h"

namespace zd::RewardedAds {

inline constexpr const char* kJavaClass = "com.lantern.qvmo.ShowAds";

std::shared_ptr<JavaObject> open(Ref<Component> listener);
void show(JavaObject& ads);

}  // namespace zd::RewardedAds
