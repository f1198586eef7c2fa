#include "game/rewards/ad_reward.h"

#include "engine/core/entity.h"
#include "engine/ui/button.h"
#include "engine/ui/toast.h"
#include "game/rewards/rewarded_ads.h"
#include "game/rewards/two_hour_box.h"
#include "game/save_store/save_system.h"

namespace zd {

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
  ao = RewardedAds::open(Ref<Component>(this));
  if (!playbtn) return;
  UiBinding click;
  click.target = &entity();
  click.component = kTypeName;
  click.method = "Show";
  playbtn->onClick.push_back(click);
}

void 广告奖励::Show() {
  if (ao) RewardedAds::show(*ao);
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
