#pragma once
// The desktop emulation of the Java class "com.lantern.qvmo.ShowAds" (rewarded advertisements).
// "Init"(channel, application id) records its arguments; "Show"(placement id) plays a
// RewardedVideo overlay in the listener's scene, which reports "OnReward" when watched to the
// end. "Show" before "Init", or while a video plays, does nothing.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/platform/java_bridge.h"

namespace zd {

class RewardedVideo;

class ShowAdsEmulation final : public JavaClass {
 public:
  static constexpr const char* kClassName = "com.lantern.qvmo.ShowAds";

  bool call(const std::string& method, const std::vector<std::string>& args, const JavaHost& host) override;

  const std::vector<std::string>& initArguments() const { return initArguments_; }
  const std::vector<std::string>& shownPlacements() const { return shownPlacements_; }

 private:
  std::vector<std::string> initArguments_;  // empty until Init
  std::vector<std::string> shownPlacements_;
  Ref<RewardedVideo> playing_;
};

void registerShowAdsEmulation();

}  // namespace zd
