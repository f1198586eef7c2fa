#pragma once
// 广告奖励: the lobby's rewarded video advertisements (RewardedAds). While the day's count (`allocation.advertisementValue` of the save
// store) lasts, the play button shows a video; each reported reward lowers the count and pays
// through the timed box. The reward that uses up the count hides the button at once, with a
// toast that the day's videos are done. Hooks: onFirstFrame.

#include <memory>

#include "engine/core/component.h"
#include "game/rewards/rewarded_ads.h"

namespace zd {

class Button;
class JavaObject;
class SaveSystem;
class Twohourbox;

class 广告奖励 : public Component {
 public:
  static constexpr const char* kJavaClass = RewardedAds::kJavaClass;
  static constexpr const char* kTypeName = "广告奖励";

  Ref<Button> playbtn;             // starts a video
  std::shared_ptr<JavaObject> ao;  // the Java advertisement object, made at start-up
  Ref<Twohourbox> twohourbox;      // pays the reward
  Ref<SaveSystem> saveSystem;      // its settings record holds the day's count

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;

  // The play button's click: shows a video.
  void Show();
  // The Java class's report of a video watched to the end.
  void OnReward();

 private:
  int advertisementsLeft() const;
  void hideButton();
};

}  // namespace zd
