#include "engine/platform/platform_types.h"

#include "engine/core/type_registry.h"
#include "engine/platform/rewarded_video.h"
#include "engine/platform/show_ads_emulation.h"
#include "engine/platform/sign_in_dialog.h"

namespace zd {

void registerPlatformTypes() {
  registerRewardedVideo();
  registerSignInDialog();
  // The desktop build answers the application's Java classes with emulations.
  registerShowAdsEmulation();
}

}  // namespace zd
