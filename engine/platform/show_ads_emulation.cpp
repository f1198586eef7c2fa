/*
 * Turns "Init" and "Show" calls into recorded arguments and a RewardedVideo overlay. call()
 * returns true for a known method and argument count even when it then does nothing, and false
 * otherwise.
 */
#include "engine/platform/show_ads_emulation.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/rewarded_video.h"

namespace zd {

bool ShowAdsEmulation::call(const std::string& method, const std::vector<std::string>& args, const JavaHost& host) {
  if (method == "Init" && args.size() == 2) {
    initArguments_ = args;
    return true;
  }
  if (method == "Show" && args.size() == 1) {
    if (initArguments_.empty()) {
      Log::write("ShowAds: Show before Init");
      return true;
    }
    Component* listener = host.listener();
    // Nothing here resets playing_: a later Show relies on the Ref testing false once its overlay
    // is destroyed.
    if (playing_ || !listener) return true;
    shownPlacements_.push_back(args[0]);
    playing_ = &RewardedVideo::show(listener->scene(), Ref<Component>(listener));
    return true;
  }
  return false;
}

void registerShowAdsEmulation() {
  JavaBridge::registerClass(ShowAdsEmulation::kClassName, [] { return std::make_unique<ShowAdsEmulation>(); });
}

}  // namespace zd
